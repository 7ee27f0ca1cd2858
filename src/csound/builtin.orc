; The built-in orchestra: one soft, electric-piano-like voice for every track.
;
; The program repeats the voice (from "instr $TRACKS" to its "endin") for
; the track numbers the score uses, putting them in place of $TRACKS.
;
; A note's fields: p4 amplitude on the editor's scale 0..16000 (16000 peaks
; at about -6 dBFS), p5 frequency in Hz, p6 attack and p7 release in seconds
; (0 gives a ramp of a few milliseconds, so no note starts or ends with a
; click). The score runs at 60 beats per minute, so beats are seconds.

sr = 48000
ksmps = 32
nchnls = 2
0dbfs = 32768

giSine ftgen 0, 0, 16384, 10, 1

; Two mixes, written in turn: in each block every voice adds into one of
; them and the mixing instrument plays the other, complete from the block
; before, whatever the order in which Csound runs the instruments.
gaMixLeft0 init 0
gaMixRight0 init 0
gaMixLeft1 init 0
gaMixRight1 init 0

instr $TRACKS
  iamp = p4
  ifreq = abs(p5)
  iattack = (p6 > 0.004 ? p6 : 0.004)
  irelease = (p7 > 0.006 ? p7 : 0.006)
  inyquist = sr / 2

  ; A struck tine: a strong fundamental and a few quieter harmonics, the
  ; higher ones dying away sooner; low notes ring longer than high ones.
  ; Harmonics at or above 45% of the sample rate are left out (band-limited).
  iring = 2.5 * sqrt(261.63 / max(ifreq, 20))
  iw1 = (ifreq * 1 < 0.9 * inyquist ? 1 : 0)
  iw2 = (ifreq * 2 < 0.9 * inyquist ? 0.28 : 0)
  iw3 = (ifreq * 3 < 0.9 * inyquist ? 0.12 : 0)
  iw4 = (ifreq * 4 < 0.9 * inyquist ? 0.05 : 0)
  iw5 = (ifreq * 5 < 0.9 * inyquist ? 0.03 : 0)
  isum = iw1 + iw2 + iw3 + iw4 + iw5
  if isum == 0 then
    turnoff
  endif

  k1 expon 1, iring, 0.3679
  k2 expon 1, iring / 2, 0.3679
  k3 expon 1, iring / 3, 0.3679
  k4 expon 1, iring / 5, 0.3679
  k5 expon 1, iring / 8, 0.3679
  ; Cosine phases line the harmonics up at the start, so a note's peak is
  ; its amplitude.
  a1 poscil iw1, ifreq, giSine, 0.25
  a2 poscil iw2 * k2, ifreq * 2, giSine, 0.25
  a3 poscil iw3 * k3, ifreq * 3, giSine, 0.25
  a4 poscil iw4 * k4, ifreq * 4, giSine, 0.25
  a5 poscil iw5 * k5, ifreq * 5, giSine, 0.25

  ; The attack rises from silence; the release starts where the note's
  ; length ends and lengthens the note by its own time.
  aenv linsegr 0, iattack, 1, irelease, 0
  avoice = (a1 * k1 + a2 + a3 + a4 + a5) * aenv * (iamp / isum)

  ; Each track has its own place between the speakers; the nearer speaker
  ; gets the full level, so a lone note peaks at its amplitude.
  ipan = 0.5 + 0.3 * sin(p1 * 2.39996)
  aleft = avoice * min(1, 2 * (1 - ipan))
  aright = avoice * min(1, 2 * ipan)
  if timek() % 2 == 0 then
    gaMixLeft0 = gaMixLeft0 + aleft
    gaMixRight0 = gaMixRight0 + aright
  else
    gaMixLeft1 = gaMixLeft1 + aleft
    gaMixRight1 = gaMixRight1 + aright
  endif
endin

; Plays the mix of the block before and clears it. The mix is linear up to
; 70% of full scale and bends smoothly above that, never reaching it, so
; chords of loud notes do not clip. (Named, so its number is one no track
; uses; Csound 6.18 crashes on cleanup after performing an instrument
; numbered 32768 or above, and tracks go up to 32767.)
instr Mix
  iknee = 0.7 * 0dbfs
  iroom = 0dbfs - iknee
  if timek() % 2 == 0 then
    aleft = gaMixLeft1
    aright = gaMixRight1
    clear gaMixLeft1, gaMixRight1
  else
    aleft = gaMixLeft0
    aright = gaMixRight0
    clear gaMixLeft0, gaMixRight0
  endif
  amagl = abs(aleft)
  amagr = abs(aright)
  aoverl limit amagl - iknee, 0, 1e30
  aoverr limit amagr - iknee, 0, 1e30
  aleft = ((amagl - aoverl) + iroom * tanh(aoverl / iroom)) * aleft / (amagl + 1e-12)
  aright = ((amagr - aoverr) + iroom * tanh(aoverr / iroom)) * aright / (amagr + 1e-12)
  outs aleft, aright
endin
alwayson "Mix"
