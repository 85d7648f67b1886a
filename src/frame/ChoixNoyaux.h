#ifndef CHOIX_NOYAUX_H
#define CHOIX_NOYAUX_H

// The kernels compiled for several processors (the band factorisation and products, the
// buckling subspace iteration, the dense buckling element kernel) take their AVX2 path when
// the processor has it. The environment variable KV_NOYAUX_DEFAUT, set to anything but
// empty or 0, keeps every one of them on its default path, as on a processor without AVX2.
// Both are read once per process.
class ChoixNoyaux
{
 public:
  // the processor has AVX2 (and FMA with avec_fma) and KV_NOYAUX_DEFAUT does not hold it back
  static bool Avx2(bool avec_fma = false);
  // KV_NOYAUX_DEFAUT holds every kernel on its default path
  static bool Defaut_impose();
};

#endif
