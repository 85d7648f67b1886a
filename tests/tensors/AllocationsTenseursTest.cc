// Tensor temporaries allocate nothing once warm: objects, pool blocks and chain links are
// taken back from their free lists after a release; the into-result forms allocate
// nothing at all. Counted by the global operator new that this folder's test program
// replaces (CompteurAllocations.cc).

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/Tenseur_ns3HH.h"
#include "tensors/ordre4/Tenseur3BBBB.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "tensors/ordre4/TenseurQ.h"
#include "tensors/ordre4/TenseurQ3geneHHHH.h"

#include "NombreAllocations.h"

using kvtest::nb_allocations;

namespace {

// Operands and results, built once.
struct Operandes
{
  Tenseur3HH A{4., 5., 6., 1., 2., 3.}, B{1., 2., 3., 0.1, 0.2, 0.3}, C;
  Tenseur_ns3HH N{1., 2., 3., 4., 5., 6., 7., 8., 9.}, P;
  Tenseur2HH A2{1., 2., 3.}, B2{0.5, 0.25, 0.125}, C2;
  Tenseur3BB eps{1e-3, 2e-3, 3e-3, 4e-4, 5e-4, 6e-4}, E;
  Tenseur3BH M{2., 1., 0., 0.5, 3., 1., 1., 0., 4.}, M2{1., 0.2, 0.3, 0., 1., 0.1, 0.4, 0., 2.}, R;
  Tenseur3HB HB;
  Tenseur3HHHH Q36;
  TenseurQ3geneHHHH Q81;
  Tenseur3BBBB QB;
  Tenseur3HHHH RQ;
  CoordonneeH u{1., 2., 3.}, v{2., 1., 0.};
  Operandes()
  {
    for (int k = 0; k < 36; ++k) Q36.t[k] = 1. + 0.1 * k;
    for (int k = 0; k < 81; ++k) Q81.t[k] = 0.5 - 0.01 * k;
    for (int k = 0; k < 36; ++k) QB.t[k] = 2. - 0.05 * k;
  }
};

Operandes& O()
{
  static Operandes o;
  return o;
}

void Libere()
{
  LibereTenseur();
  LibereTenseurQ();
}

// Allocations of two runs of corps and a release, after two such rounds to warm up.
long AllocationsAChaud(const std::function<void()>& corps)
{
  for (int k = 0; k < 2; ++k)
  {
    corps();
    corps();
    Libere();
  }
  const long avant = nb_allocations;
  corps();
  corps();
  Libere();
  return nb_allocations - avant;
}

struct Cas
{
  const char* nom;
  std::function<void()> corps;
};

TEST(AllocationsTenseurs, OperatorTemporariesNoneOnceWarm)
{
  Operandes& o = O();
  const std::vector<Cas> cas = {
      {"A + B", [&] { o.A + o.B; }},
      {"A - B (2D)", [&] { o.A2 - o.B2; }},
      {"N * 2 + A (non-symmetric)", [&] { o.N * 2. + o.A; }},
      {"(A + B) * M (two temporaries)", [&] { (o.A + o.B) * o.M; }},
      {"M * M2", [&] { o.M * o.M2; }},
      {"A * eps (HB)", [&] { o.A * o.eps; }},
      {"A.Inverse()", [&] { o.A.Inverse(); }},
      {"C = A + B (the assignment frees the chain)", [&] { o.C = o.A + o.B; }},
      {"Q36 && eps", [&] { o.Q36 && o.eps; }},
      {"Q81 && eps", [&] { o.Q81 && o.eps; }},
      {"QB && A", [&] { o.QB && o.A; }},
      {"Prod_tensoriel(A, B) (fourth order)", [&] { Tenseur3HHHH::Prod_tensoriel(o.A, o.B); }},
      {"Q36 + Q36 (fourth order)", [&] { o.Q36 + o.Q36; }},
      {"Prod_tensoriel(u, v)", [&] { Tenseur3HH::Prod_tensoriel(o.u, o.v); }},
      {"ten temporaries alive at once", [&] {
         for (int k = 0; k < 10; ++k) o.A + o.B;
       }},
  };
  for (const Cas& c : cas) EXPECT_EQ(AllocationsAChaud(c.corps), 0) << c.nom;
}

TEST(AllocationsTenseurs, IntoResultFormsNone)
{
  Operandes& o = O();
  const std::vector<Cas> cas = {
      {"Somme", [&] { o.A.Somme(o.C, o.B); }},
      {"Difference", [&] { o.N.Difference(o.P, o.A); }},
      {"Somme (2D)", [&] { o.A2.Somme(o.C2, o.B2); }},
      {"Multiplie BH BH", [&] { o.M.Multiplie(o.R, o.M2); }},
      {"Multiplie HH BB", [&] { o.A.Multiplie(o.HB, o.eps); }},
      {"Prod_tensoriel of vectors", [&] { TenseurHH::Prod_tensoriel(o.C, o.u, o.v); }},
      {"Contracte Q36 && eps", [&] { o.Q36.Contracte(o.C, o.eps); }},
      {"Contracte Q81 && eps", [&] { o.Q81.Contracte(o.P, o.eps); }},
      {"Contracte QB && A", [&] { o.QB.Contracte(o.E, o.A); }},
      {"Prod_tensoriel of tensors", [&] { TenseurHHHH::Prod_tensoriel(o.RQ, o.A, o.B); }},
  };
  for (const Cas& c : cas)
  {
    // not even a first call: these forms create no temporary
    const long avant = nb_allocations;
    c.corps();
    EXPECT_EQ(nb_allocations - avant, 0) << c.nom;
    EXPECT_EQ(AllocationsAChaud(c.corps), 0) << c.nom;
  }
}

TEST(AllocationsTenseurs, TheCountSeesAnAllocation)
{
  // the product of a tensor by a vector returns a new point: the counting above sees it
  Operandes& o = O();
  EXPECT_GT(AllocationsAChaud([&] { o.eps * o.u; }), 0);
}

}  // namespace
