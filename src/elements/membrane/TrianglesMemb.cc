/*
 * Calls Enregistre on the static cons object of each of the six triangle kinds.
 */
#include "elements/membrane/TrianglesMemb.h"

void Enregistre_triangles_membrane()
{
  TriaMembL1::cons.Enregistre();
  TriaMembQ3::cons.Enregistre();
  TriaMembQ3_cm1pti::cons.Enregistre();
  TriaQ3_cmpti1003::cons.Enregistre();
  TriaCub::cons.Enregistre();
  TriaCub_cm4pti::cons.Enregistre();
}
