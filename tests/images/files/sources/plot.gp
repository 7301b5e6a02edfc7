set key top left
set xrange [0:6.3]
set samples 60
plot sin(x) title "sin" lw 2, cos(x) title "cos" lw 3
