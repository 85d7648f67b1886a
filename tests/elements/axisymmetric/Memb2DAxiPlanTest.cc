// The axisymmetric kinds in a plane workspace (in a process of its own): none exists
// there, the quadratic and cubic kinds included (their meridian section needs the 3D
// layout of X1, X2 and an out-of-service X3): the factory does not offer them and a
// request stops.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Memb2DSuiteEssai.h"
#include "elements/axisymmetric/QuadranglesAxi.h"
#include "elements/axisymmetric/TrianglesAxi.h"

namespace {

using namespace memb2dsuite;

template <class C>
void Refuse(const char* queue)
{
  Prototype<C>();
  EXPECT_FALSE(C::cons.Element_possible());
  KV_EXPECT_STOP(std::make_unique<C>(1, 1), std::string("\nATTENTION -> dimension 2") + queue);
  EXPECT_EQ(C::uneFois.nb_instances, 1);
}

TEST(AxiPlan, AucunGenreEnDimension2)
{
  Espace2D();
  Refuse<TriaAxiL1>(", pas de definition d'elements triangle TriaAxiL1 ");
  Refuse<TriaAxiQ3>(", pas de definition d'elements triangle TriaAxiQ3 ");
  Refuse<TriaAxiQ3_cm1pti>(", pas de definition d'elements triangle TriaAxiQ3_cm1pti ");
  Refuse<TriaAxiQ3_cmpti1003>(", pas de definition d'elements triangle TriaAxiQ3_cmpti1003 ");
  Refuse<QuadAxiL1>(", pas de definition d'elements quadngle QuadAxiL1 ");
  Refuse<QuadAxiL1_cm1pti>(", pas de definition d'elements quadngle QuadAxiL1_cm1pti ");
  Refuse<QuadAxiQ>(", pas de definition d'elements quadrangle QuadAxiQ ");
  Refuse<QuadAxiQComp>(", pas de definition d'elements quadrangle QuadAxiQComp ");
  Refuse<QuadAxiQComp_cm4pti>(", pas de definition d'elements quadrangle QuadAxiQComp_cm4pti ");
  Refuse<QuadAxiCCom>(", pas de definition d'elements quadrangle cubique complet");
  Refuse<QuadAxiCCom_cm9pti>(", pas de definition d'elements quadrangle cubique complet");
}

}  // namespace
