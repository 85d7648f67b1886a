// Services of the thermal element base on the segment kind: nodal unknowns in and out of
// service, prescribed and global fluxes, orientation, normal at a node, the integral
// complements, frontier removal, hourglass set-up refusals and the operations that stop.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ElemThermiEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "blocks/Bloc.h"
#include "boundary/ElFrontiere.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/UtilLecture.h"

using thermitest::BarreThermiEssai;
using thermitest::DeuxNoeuds;
using thermitest::LoiConductionEssai;

namespace {

const Coordonnee A_serv(0.1, 0.2, -0.3);
const Coordonnee B_serv(1.3, -0.3, 0.6);

// A 3D problem and a segment of 1 point from A_serv to B_serv.
struct EssaiServices
{
  std::unique_ptr<ParaGlob> para;
  DeuxNoeuds noeuds;
  LoiConductionEssai loi;
  std::unique_ptr<BarreThermiEssai> el;

  EssaiServices()
    : para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr), noeuds(A_serv, B_serv),
      el(std::make_unique<BarreThermiEssai>(noeuds.tab, &loi, 1))
  {
  }
};

}  // namespace

TEST(ElemThermiServices, InconnuesNodales)
{
  EssaiServices e;
  // the primary unknowns of the layout
  e.el->Inact_ddl_primaire(const_cast<DdlElement&>(e.el->Ddl()));
  for (int r = 1; r <= 2; ++r) EXPECT_FALSE(e.noeuds.tab(r)->En_service(TEMP)) << r;
  e.el->Act_ddl_primaire(const_cast<DdlElement&>(e.el->Ddl()));
  for (int r = 1; r <= 2; ++r) EXPECT_TRUE(e.noeuds.tab(r)->En_service(TEMP)) << r;
  // the error unknowns
  const DdlElement err = e.el->Tableau_de_ERREUR();
  ASSERT_EQ(err.NbNoeud(), 2);
  EXPECT_EQ(err(1, 1), ERREUR);
  EXPECT_EQ(err(2, 1), ERREUR);
  e.el->Plus_ddl_Erreur();
  for (int r = 1; r <= 2; ++r)
  {
    ASSERT_TRUE(e.noeuds.tab(r)->Existe_ici(ERREUR)) << r;
    EXPECT_EQ(e.noeuds.tab(r)->Valeur_tdt(ERREUR), 0.);
  }
  e.el->Inactive_ddl_Erreur();
  EXPECT_FALSE(e.noeuds.tab(2)->En_service(ERREUR));
  e.el->Active_ddl_Erreur();
  EXPECT_TRUE(e.noeuds.tab(2)->En_service(ERREUR));
}

// A flux along the segment: its contravariant component is g^1 . q, and back in global
// axes it is q^1 g_1 (the metric at t, here the initial one).
TEST(ElemThermiServices, FluxLusEtAbsolus)
{
  EssaiServices e;
  const Coordonnee q = 2.5 * (B_serv - A_serv);
  const double L2 = (B_serv - A_serv) * (B_serv - A_serv);
  FichierCourbes f(std::to_string(q(1)) + " " + std::to_string(q(2)) + " " + std::to_string(q(3)) + "\n");
  Tableau<CoordonneeH*>& flux = e.el->Flux_t();
  e.el->LectureDesFlux(true, f.lecteur.get(), flux);
  // g_1 = (B - A)/2, g^1 = 2 (B - A)/L^2
  const double q1 = 2. * (B_serv - A_serv) * q / L2;
  EXPECT_NEAR((*flux(1))(1), q1, 1e-5 * q1);
  EXPECT_NEAR(e.el->Points()(1).FluxH_t()(1), (*flux(1))(1), 0.);
  Tableau<Vecteur> tab;
  e.el->FluxEnAbsolues(true, flux, tab);
  ASSERT_EQ(tab.Taille(), 1);
  ASSERT_EQ(tab(1).Taille(), 3);
  for (int k = 1; k <= 3; ++k) EXPECT_NEAR(tab(1)(k), q(k), 1e-5 * q.Norme()) << k;
  // a record with too few values is refused
  FichierCourbes court("1.\n");
  std::string s;
  EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>(
      [&] { e.el->LectureDesFlux(false, court.lecteur.get(), flux); }, &s));
  EXPECT_NE(s.find("\n erreur de lecture des flux du point 1 de l'element 1"), std::string::npos) << s;
}

TEST(ElemThermiServices, OrientationEtNormale)
{
  EssaiServices e;
  // the Jacobians of a segment are positive: nothing to reverse, nothing printed
  for (int methode : {1, -1, 5})
  {
    bool r = true;
    EXPECT_EQ(kvtest::CaptureCout([&] { r = e.el->Modif_orient_elem(methode); }), "") << methode;
    EXPECT_FALSE(r);
  }
  EXPECT_TRUE(e.el->Modif_orient_elem(0));
  EXPECT_EQ(e.el->Tab_noeud()(1), e.noeuds.tab(2));
  EXPECT_EQ(e.el->Tab_noeud()(2), e.noeuds.tab(1));
  // no normal for a line
  Coordonnee N(1., 2., 3.);
  EXPECT_EQ(e.el->CalculNormale_noeud(TEMPS_0, *e.noeuds.tab(1), N), 0);
  EXPECT_EQ(N.Dimension(), 0);
  // the natural base at node 2 (now the first node): g_1 = (A - B)/2
  const BaseB& g = e.el->Gib_elemeca(TEMPS_0, e.noeuds.tab(1));
  EXPECT_NEAR((g.Coordo(1) - 0.5 * (A_serv - B_serv)).Norme(), 0., 1e-14);
}

TEST(ElemThermiServices, Integrales)
{
  EssaiServices e;
  struct Cas
  {
    const char* mot;
    const char* nom;
    double numero;
  };
  const Cas cas[] = {{"integrale_sur_volume_", "int_T", 3.},
                     {"integrale_sur_vol_et_temps_", "int_T_temps", 5.},
                     {"integrale_sur_volume_", "int_T2", 4.}};
  for (const Cas& c : cas)
  {
    BlocGen b(4, 1);
    b.Change_nom(1, c.mot);
    b.Change_nom(2, "un_ddl_etendu_");
    b.Change_nom(3, "TEMP");
    b.Change_nom(4, c.nom);
    b.Change_val(1, c.numero);
    EXPECT_EQ(e.el->Complete(b, nullptr), e.el.get()) << c.nom;
  }
  ASSERT_NE(e.el->Integ_vol_typeQuel(), nullptr);
  ASSERT_EQ(e.el->Integ_vol_typeQuel()->Taille(), 2);
  EXPECT_EQ((*e.el->Index_Integ_vol_typeQuel())(1), 3);
  EXPECT_EQ((*e.el->Index_Integ_vol_typeQuel())(2), 4);
  ASSERT_NE(e.el->Integ_vol_t_typeQuel(), nullptr);
  ASSERT_EQ(e.el->Integ_vol_t_typeQuel()->Taille(), 1);
  EXPECT_EQ((*e.el->Index_Integ_vol_t_typeQuel())(1), 5);
}

// The removal of the edge deletes its strain computer only; the frontier stays.
TEST(ElemThermiServices, SuppressionDeFrontiere)
{
  EssaiServices e;
  ElFrontiere* ligne = e.el->Frontiere_lineique(1, false);
  ASSERT_NE(ligne, nullptr);
  ElFrontiere* point = e.el->Frontiere_points(1, false);
  Tableau<Deformation*>& da = e.el->Defo_aretes();
  da.Change_taille(1);
  da(1) = e.el->Defo()->Nevez_deformation(ligne->TabNoeud());
  e.el->Prise_en_compte_des_consequences_suppression_une_frontiere(point);
  EXPECT_NE(da(1), nullptr);
  e.el->Prise_en_compte_des_consequences_suppression_une_frontiere(ligne);
  EXPECT_EQ(da(1), nullptr);
  EXPECT_EQ(e.el->Tab_frontiere()(1), ligne);
  // all of them: every strain computer of the edges
  da(1) = e.el->Defo()->Nevez_deformation(ligne->TabNoeud());
  e.el->Prise_en_compte_des_consequences_suppression_tous_frontieres();
  EXPECT_EQ(da(1), nullptr);
}

TEST(ElemThermiServices, Hourglass)
{
  EssaiServices e;
  EXPECT_EQ(e.el->Energie_Hourglass(), 0.);
  BlocGen inconnu(1, 1);
  inconnu.Change_nom(1, "STABHOURGLASS_INCONNU");
  KV_EXPECT_STOP(e.el->Init_hourglass_comp(e.el->Geom(), "_cm2pti", &e.loi, inconnu),
                 "\n erreur, le type STABHOURGLASS_INCONNU de gestion d'hourglass n'existe pas !!");
  BlocGen bloc(1, 1);
  bloc.Change_nom(1, "STABHOURGLASS_PAR_COMPORTEMENT");
  bloc.Change_val(1, 0.1);
  KV_EXPECT_STOP(e.el->Init_hourglass_comp(e.el->Geom(), "_cm2pti", &e.loi, bloc),
                 "\n Erreur dans le choix d'un element interne utilise pour le blocage d'hourglass ****** "
                 "\n l'element : LINEAIRE POUT _cm2pti n'est pas present dans le programme ! ");
  // a kind asked without its internal elements is refused, not followed
  e.el->Change_type_hourglass(STABHOURGLASS_PAR_COMPORTEMENT);
  ParaAlgoControle pa;
  KV_EXPECT_STOP(e.el->Calcul_implicit(pa), "demande un controle d'hourglass mais n'a pas d'element interne");
  e.el->Change_type_hourglass(STABHOURGLASS_PAR_COMPORTEMENT_REDUIT);
  KV_EXPECT_STOP(e.el->Cal_explicit_hourglass(true), "\n*** Erreur : cas de gestop, d'hourglass non defini !\n");
}

TEST(ElemThermiServices, OperationsQuiArretent)
{
  EssaiServices e;
  ParaAlgoControle pa;
  KV_EXPECT_STOP(e.el->MatricesGeometrique_Et_Initiale(pa),
                 "\nvoid ElemThermi::MatricesGeometrique_Et_Initiale (Mat_pleine &,Mat_pleine &)");
  double a = 1., b = 2., c = 3.;
  KV_EXPECT_STOP(e.el->ErreurElement(1, a, b, c), "\nElemThermi::ErreurElement(int.....");
  KV_EXPECT_STOP(e.el->Tableau_de_Flux1(),
                 "\n erreur, fonction non defini pour cette element \n ElemThermi::Tableau_de_Flux1()");
  KV_EXPECT_STOP(e.el->CalculMatriceMassePourRelaxationDynamique(a, b, c, a, b, 1),
                 "\n stop *** pour l'instant la methode : ElemThermi::CalculMatriceMassePourRelaxationDynamique"
                 " n'est pas encore operationnelle \n");
  KV_EXPECT_STOP(e.el->ElementGeometrie(UX), "\n ElemThermi::ElementGeometrie(Enum_ddl  ddl) ");
  KV_EXPECT_STOP(e.el->NbGrandeurGene(X1), "\n ElemThermi::NbGrandeurGene(Enum_ddl  ddl) ");
  // the dynamic-relaxation quantity is named on first use
  e.el->InitCalculMatriceMassePourRelaxationDynamique(0);
  EXPECT_EQ(BarreThermiEssai::Masse_relax_dyn().Nom(), "masse_relax_dyn");
  // the explicit residual and the geometric matrices are nothing
  Vecteur& r = *e.el->CalculResidu_tdt(pa);
  EXPECT_EQ(r(1), 0.);
  EXPECT_EQ(r(2), 0.);
}
