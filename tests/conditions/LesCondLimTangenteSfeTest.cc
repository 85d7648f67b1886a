// A tangent condition on an edge of an SFE shell: handed to the element that owns the edge
// once its time window opens.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "conditions/DdlLim.h"
#include "conditions/LesCondLim.h"
#include "elements/sfe/SfeMembT.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"

namespace {

// One TriaSfe3 (a kind whose curvature reads the edge conditions) on a patch of six nodes,
// edge 2 of element 1 in the reference A_bord, and the given blocked conditions.
struct CoqueConditions
{
  Calcul c;
  Enum_interpol interpol;
  std::unique_ptr<Element> prototype_sfe{Element::Choix_element(0, 0, TRIANGLE, interpol, MECA_SOLIDE_DEFORMABLE, "")};
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  LesCondLim cl;

  explicit CoqueConditions(const std::string& bloq, Enum_interpol i = SFE3) : interpol(i)
  {
    RepertoireTemporaire::Ecrire("coque.kor",
                                 "nom_maillage coque\nnoeuds\n6 NOEUDS\n1 0 0 0\n2 1 0 0\n3 0 1 0\n4 1 1 0.1\n"
                                 "5 -1 0.5 0.1\n6 0.5 -1 0.1\nelements\n1 ELEMENTS\n1 TRIANGLE " +
                                     Nom_interpol(interpol) + " 1 2 3 4 5 6\n");
    RepertoireTemporaire::Ecrire("coque.lis", "A_bord 1 2\n");
    c.Lit("< coque.kor\n< coque.lis\nresultats\n" + bloq + "\nTYPE_DE_CALCUL\n");
    kvtest::CaptureCout([&] {
      c.lec->NouvelleDonnee();
      DdlLim d;
      d.Lecture(*c.lec);
      cl.Ajout_blocage(d);
    });
    c.mails->Travail_tdt();
    cl.IntroductionDonnees(c.mails.get(), &c.refs, &courbes, &fonctions);
    cl.Initial(c.mails.get(), &c.refs, &courbes, &fonctions, true, 0);
  }
  const SfeMembT& Coque() { return dynamic_cast<const SfeMembT&>(c.mails->Element_LesMaille(1, 1)); }
  void Pas(double t)
  {
    c.mails->TversTdt();
    bool chang_statut = false;
    cl.MiseAJour_tdt(1., c.mails.get(), 0.1, &c.refs, t, &courbes, &fonctions, 1., chang_statut, 0, NU_DDL);
  }
};

}  // namespace

// Active from the start: the element owning the edge takes the tangent (its own tables,
// the other edges free), and keeps it over the steps.
TEST(LesCondLimTangenteSfe, AppliqueeDesLeDebut)
{
  CoqueConditions e("A_bord typeCL_= TANGENTE_CL 'X1= 0.5' 'X2= 0' 'X3= 1' TEMPS_MINI= -1");
  const SfeMembT& el = e.Coque();
  ASSERT_FALSE(el.CondLim_partagees());
  EXPECT_EQ(el.TabTypeCL()(1), RIEN_TYPE_CL);
  EXPECT_EQ(el.TabTypeCL()(2), TANGENTE_CL);
  EXPECT_EQ(el.TabTypeCL()(3), RIEN_TYPE_CL);
  EXPECT_EQ(el.Vplan()(2)(1), 0.5);
  EXPECT_EQ(el.Vplan()(2)(3), 1.);
  for (double t : {0.5, 1., 3.}) {
    e.Pas(t);
    EXPECT_EQ(el.TabTypeCL()(2), TANGENTE_CL) << t;
  }
}

// A window that opens later: nothing at 0, the tangent once it holds.
TEST(LesCondLimTangenteSfe, FenetreUlterieure)
{
  CoqueConditions e("A_bord typeCL_= TANGENTE_CL 'X1= 0' 'X2= 1' 'X3= 0' TEMPS_MINI= 1");
  const SfeMembT& el = e.Coque();
  EXPECT_TRUE(el.CondLim_partagees());
  e.Pas(0.5);
  EXPECT_TRUE(el.CondLim_partagees());
  e.Pas(1.5);
  ASSERT_FALSE(el.CondLim_partagees());
  EXPECT_EQ(el.TabTypeCL()(2), TANGENTE_CL);
  EXPECT_EQ(el.Vplan()(2)(2), 1.);
}

// SFE1 and SFE2 fit their curvature without the edge conditions: the tangent is refused
// when the conditions are introduced, before any step, whatever its window.
TEST(LesCondLimTangenteSfe, RefuseeParUneCourbureQuiLIgnore)
{
  for (Enum_interpol i : {SFE1, SFE2})
    for (const char* fenetre : {"TEMPS_MINI= -1", "TEMPS_MINI= 1"})
    {
      SCOPED_TRACE(Nom_interpol(i) + " " + fenetre);
      KV_EXPECT_STOP(CoqueConditions(std::string("A_bord typeCL_= TANGENTE_CL 'X1= 0' 'X2= 1' 'X3= 0' ") + fenetre, i),
                     "une condition TANGENTE_CL sur l'arete 2 de l'element 1 du maillage 1 ne peut pas etre prise en "
                     "compte par un element TRIANGLE " +
                         Nom_interpol(i));
    }
}
