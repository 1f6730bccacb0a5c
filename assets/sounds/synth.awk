# A small additive synthesiser. It reads instruments.txt and a score, writes the samples of `clip` to the file
# `samples` in sox's text format, and prints the sox effects that finish the clip.

BEGIN {
    RATE = 22050
    TURN = 2 * atan2(0, -1)
    step = 0.06; hall = 25; peak = -4; seed = 1
    cached = frames = 0
}

/^ *(#|$)/ { next }
FNR == NR { instruments[$1] = $0; next }
$1 == "clip" { playing = ($2 == clip); next }
!playing { next }

$1 == "step" { step = $2; next }
$1 == "swing" { swing = $2; next }
$1 == "hall" { hall = $2; next }
$1 == "peak" { peak = $2; next }
$1 == "loop" { loop = frameAt($2); next }
$1 == "|" { playLine(1); next }
$1 in instruments { instrument = $1; volume = $2; position = 0; playLine(3); next }
{ fail("no such instrument or setting: " $1) }

END {
    if (failed) exit 1
    if (!frames) fail("no notes in clip " clip)
    writeSamples()
    # A loop is played twice and the second pass kept, so that its start holds the echo of its end.
    if (loop) print "repeat 1 reverb", hall, "trim", loop "s", "norm", peak
    else print "pad 0 0.6 reverb", hall, "norm", peak, "reverse silence 1 0.002 0.2% fade t 0.02 reverse"
}

function fail(message) {
    print FILENAME ":" FNR ": " message > "/dev/stderr"
    failed = 1
    exit 1
}

function frameAt(steps) {
    return int((steps + (steps % 2 ? swing : 0)) * step * RATE)
}

function playLine(first,    last, times, i, held, notes, count) {
    last = NF; times = 1
    if ($NF ~ /^\*/) { times = substr($NF, 2) + 0; last-- }
    while (times-- > 0) {
        for (i = first; i <= last; i++) {
            if ($i == "|") continue
            if ($i != "." && $i != "-") {
                for (held = 1; $(i + held) == "-"; held++) continue
                for (count = split($i, notes, "+"); count > 0; count--) mixNote(notes[count], held)
            }
            position++
        }
    }
}

function frequency(note,    semitone) {
    if (note !~ /^[A-G][#b]?[0-9]$/) fail("not a note: " note)
    semitone = index("C D EF G A B", substr(note, 1, 1)) - 1 + (note ~ /#/) - (note ~ /b/)
    return 440 * 2 ^ (substr(note, length(note)) - 4 + (semitone - 9) / 12)
}

# Tunes repeat their notes, so each is synthesised once and kept in `cache`.
function mixNote(note, held,    key, at, i, end) {
    key = instrument " " note " " held
    if (!(key in cacheStart)) {
        cacheStart[key] = cached
        synthesise(note, held * step)
        cacheEnd[key] = cached
    }
    at = frameAt(position); end = cacheEnd[key]
    for (i = cacheStart[key]; i < end; i++) mix[at++] += volume * cache[i]
    if (at > frames) frames = at
}

function synthesise(note, seconds,    fields, count, ends, from, to, attack, release, total, i, partial) {
    count = split(instruments[instrument], fields, " ")
    to = frequency(ends[split(note, ends, ">")])
    from = frequency(ends[1])
    attack = fields[2] * RATE; release = fields[3] * RATE
    total = int(seconds * RATE + release)
    for (i = 4; i <= count; i++) {
        split(fields[i], partial, ":")
        addPartial(partial, from, (to / from) ^ (1 / total), total)
    }
    for (i = 0; i < attack && i < total; i++) cache[cached + i] *= i / attack
    for (i = 1; i < release; i++) cache[cached + total - i] *= (i - 1) / release
    cached += total
}

function addPartial(partial, hertz, glide, total,    noisy, speed, level, fade, i, end, phase, low, band) {
    noisy = sub(/^~/, "", partial[1])
    speed = TURN * hertz * partial[1] / RATE
    level = partial[2]; fade = exp(-partial[3] / RATE)
    end = cached + total
    for (i = cached; i < end && level > 0.001; i++) {
        if (noisy) {
            # Our own generator, since awks differ in theirs; the filter is stable only below a speed of 1.2.
            seed = seed * 16807 % 2147483647
            phase = speed < 1.2 ? speed : 1.2
            low += phase * band
            band += phase * (seed / 1073741824 - 1 - low - 0.8 * band)
            cache[i] += level * band
        } else if (speed < 2.9) { # anything higher would fold back as a false tone
            cache[i] += level * sin(phase += speed)
        }
        level *= fade; speed *= glide
    }
}

function writeSamples(    i, loudest) {
    if (loop) {
        for (i = loop; i < frames; i++) mix[i % loop] += mix[i]
        frames = loop
    }
    for (i = 0; i < frames; i++) if (mix[i] * mix[i] > loudest) loudest = mix[i] * mix[i]
    loudest = 3 * sqrt(loudest) # headroom for the echo
    printf "; Sample Rate %d\n; Channels 1\n", RATE > samples
    for (i = 0; i < frames; i++) printf "0 %.6f\n", mix[i] / loudest > samples
    close(samples)
}
