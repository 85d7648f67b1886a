// Support of dynamics, contact and degree-of-freedom status over all meshes of a
// collection: velocity and acceleration unknowns, statuses, boxes, node-to-elements
// index, bulk viscosity.

#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "LesMaillagesDeux.h"
#include "containers/Basiques.h"
#include "elements/ElemMeca.h"
#include "elements/Element.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "geometry/DeuxCoordonnees.h"
#include "geometry/Vecteur.h"
#include "nodes/Ddl.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"

namespace {

class LesMaillagesDynamique : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    EcritDeux();
    c.Lit(info_deux);
  }
  // Calls f on every node of both meshes.
  template <class F>
  void PourTousLesNoeuds(F f)
  {
    for (int m = 1; m <= c.mails->NbMaillage(); ++m)
      for (int n = 1; n <= c.mails->Nombre_noeud(m); ++n) f(c.mails->Noeud_LesMaille(m, n));
  }
  // Expects, at every node, the status s for the members first, first+1, first+2.
  void Statuts(Enum_ddl premier, Enum_boolddl s)
  {
    PourTousLesNoeuds([&](Noeud& n) {
      for (int k = 0; k < 3; ++k)
      {
        const Enum_ddl e = static_cast<Enum_ddl>(premier + k);
        ASSERT_TRUE(n.Existe_ici(e)) << Nom_ddl(e);
        EXPECT_EQ(n.Ddl_noeud_t(e).Retour_Fixe(), s) << Nom_ddl(e) << " noeud " << n.Num_noeud();
      }
    });
  }
  Calcul c;
};

TEST_F(LesMaillagesDynamique, VitessesEtAccelerationsAChaqueNoeudPorteurDePositions)
{
  PourTousLesNoeuds([](Noeud& n) { ASSERT_FALSE(n.Existe_ici(V1)); });
  c.mails->Plus_Les_ddl_Vitesse(LIBRE);
  c.mails->Plus_Les_ddl_Acceleration(FIXE);
  Statuts(V1, LIBRE);
  Statuts(GAMMA1, FIXE);
  PourTousLesNoeuds([](Noeud& n) {
    EXPECT_EQ(n.Valeur_t(V3), 0.);
    EXPECT_EQ(n.Valeur_t(GAMMA2), 0.);
  });
}

TEST_F(LesMaillagesDynamique, EnAxisymetrie3DLaTroisiemeEstHorsService)
{
  ParaGlob::Change_en_AxiSymetrie();
  c.mails->Plus_Les_ddl_Vitesse(FIXE);
  c.mails->Plus_Les_ddl_Acceleration(LIBRE);
  PourTousLesNoeuds([](Noeud& n) {
    EXPECT_EQ(n.Ddl_noeud_t(V2).Retour_Fixe(), FIXE);
    EXPECT_EQ(n.Ddl_noeud_t(V3).Retour_Fixe(), HSLIBRE);
    EXPECT_EQ(n.Ddl_noeud_t(GAMMA1).Retour_Fixe(), LIBRE);
    EXPECT_EQ(n.Ddl_noeud_t(GAMMA3).Retour_Fixe(), HSLIBRE);
  });
}

TEST_F(LesMaillagesDynamique, StatutsParFamilleParCombinaisonEtDesPhysiques)
{
  c.mails->Plus_Les_ddl_Vitesse(LIBRE);
  c.mails->Plus_Les_ddl_Acceleration(LIBRE);
  // The whole combination (positions, velocities, accelerations) takes one status.
  c.mails->ChangeStatut(1, FIXE);
  Statuts(X1, FIXE);
  Statuts(V1, FIXE);
  Statuts(GAMMA1, FIXE);
  // One entry of the table stands for its whole family.
  Tableau<Ddl> t(1);
  t(1) = Ddl(X2, 3., LIBRE);
  c.mails->ChangeToutesLesConditions(t);
  Statuts(X1, LIBRE);
  Statuts(V1, FIXE);
  PourTousLesNoeuds([](Noeud& n) { EXPECT_NE(n.Valeur_t(X1), 3.); });
  // The combination takes the status of one of its members at each node.
  c.mails->ChangeStatut(1, X3);
  Statuts(GAMMA1, LIBRE);
  // The kinds that represent the physics of a solid are the positions.
  ASSERT_EQ(c.mails->Ddl_representatifs_des_physiques(), std::list<Enum_ddl>{X1});
  c.mails->Libere_Ddl_representatifs_des_physiques(FIXE);
  Statuts(X1, FIXE);
  Statuts(V1, LIBRE);
}

TEST_F(LesMaillagesDynamique, BoitesDUnMaillageEtDeTous)
{
  // cube: [0,1]^3; barre: x in [5,7]; the box of a mesh holds the origin.
  const Tableau<Vecteur> tous = c.mails->Taille_boite();
  const Tableau<Vecteur> barre = c.mails->Taille_boite(2);
  for (int j = 1; j <= 3; ++j)
  {
    EXPECT_EQ(tous(1)(j), 0.);
    EXPECT_EQ(barre(1)(j), 0.);
  }
  EXPECT_EQ(tous(2)(1), 7.);
  EXPECT_EQ(tous(2)(2), 1.);
  EXPECT_EQ(c.mails->Taille_boite(1)(2)(1), 1.);
  // Moving a node of mesh 1 below the origin widens the box of all meshes.
  Noeud& n = c.mails->Noeud_LesMaille(1, 1);
  Coordonnee x = n.Coord1();
  x(3) = -2.;
  n.Change_coord1(x);
  EXPECT_EQ(c.mails->Taille_boite()(1)(3), -2.);
  for (int nb : {0, 3})
    KV_EXPECT_STOP(c.mails->Taille_boite(nb), "\n erreur, le numéro de maillage demandé est érroné, nbmail = " +
                                                  std::to_string(nb) + " \n LesMaillages::Taille_boite(int nbmail) ");
}

TEST_F(LesMaillagesDynamique, IndiceDesElementsParNoeudEtBoitesDesElementsAFrontiere)
{
  const auto& indice = c.mails->Indice();
  ASSERT_EQ(indice.Taille(), 2);
  // barre: node 2 is shared by its two elements, node 1 belongs to the first only.
  EXPECT_EQ((*indice(2))(2).size(), 2u);
  EXPECT_EQ((*indice(2))(1).size(), 1u);
  EXPECT_EQ((*indice(1))(8).size(), 1u);

  // Only the elements that have boundaries get their box.
  Element& avec = c.mails->Element_LesMaille(1, 1);
  avec.Frontiere(true);
  ASSERT_TRUE(avec.Existe_frontiere());
  ASSERT_FALSE(c.mails->Element_LesMaille(2, 1).Existe_frontiere());
  c.mails->Mise_a_jour_boite_encombrement_elem_front(TEMPS_0);
  const DeuxCoordonnees& b = avec.RecupBoite_encombre_element();
  ASSERT_EQ(b.Premier().Dimension(), 3);
  for (int k = 1; k <= 3; ++k)
  {
    EXPECT_LE(b.Premier()(k), 0.);
    EXPECT_GE(b.Second()(k), 1.);
  }
  EXPECT_EQ(c.mails->Element_LesMaille(2, 1).RecupBoite_encombre_element().Premier().Dimension(), 0);
}

TEST_F(LesMaillagesDynamique, ViscositeDeVolumeLeMode0NeChangeRien)
{
  ASSERT_FALSE(ElemMeca::Bulk_visco_actif());
  c.mails->Init_bulk_viscosity(0, DeuxDoubles(1., 2.));
  EXPECT_FALSE(ElemMeca::Bulk_visco_actif());
  c.mails->Init_bulk_viscosity(2, DeuxDoubles(1., 2.));
  EXPECT_TRUE(ElemMeca::Bulk_visco_actif());
}

TEST(LesMaillagesDynamique2D, DeuxMembresMemeEnAxisymetrieEtRienSansPositions)
{
  Calcul c(2);
  RepertoireTemporaire::Ecrire("plan.kor", "nom_maillage plan\nnoeuds\n3 NOEUDS\n1 0 0\n2 1 0.5\n3 2 0\n"
                                           "elements\n0 ELEMENTS\n");
  c.Lit("< plan.kor\nTYPE_DE_CALCUL\n");
  ASSERT_EQ(c.mails->Nombre_noeud(1), 3);
  // Nodes 1 and 2 carry the positions, node 3 carries nothing.
  for (int n = 1; n <= 2; ++n)
  {
    Tableau<Ddl> x(2);
    x(1) = Ddl(X1, 0., LIBRE);
    x(2) = Ddl(X2, 0., LIBRE);
    c.mails->Noeud_LesMaille(1, n).PlusTabDdl(x);
  }
  // A 2D axisymmetric problem has no third velocity to put out of service.
  ParaGlob::Change_en_AxiSymetrie();
  c.mails->Plus_Les_ddl_Vitesse(FIXE);
  for (int n = 1; n <= 2; ++n)
  {
    const Noeud& noe = c.mails->Noeud_LesMaille(1, n);
    EXPECT_EQ(noe.Ddl_noeud_t(V1).Retour_Fixe(), FIXE);
    EXPECT_EQ(noe.Ddl_noeud_t(V2).Retour_Fixe(), FIXE);
    EXPECT_FALSE(noe.Existe_ici(V3));
  }
  EXPECT_EQ(c.mails->Noeud_LesMaille(1, 3).Nombre_ddl(), 0);
}

TEST(LesMaillagesDynamiqueVide, SansMaillageNiElementMecanique)
{
  Calcul c;
  c.Prepare("TYPE_DE_CALCUL\n");
  EXPECT_EQ(c.mails->Longueur_arrete_mini_sur_c(TEMPS_0), ConstMath::tresgrand);
  const Tableau<Vecteur> b = c.mails->Taille_boite();
  ASSERT_EQ(b.Taille(), 2);
  EXPECT_EQ(b(1).Taille(), 0);
  EXPECT_EQ(b(2).Taille(), 0);
  EXPECT_EQ(c.mails->Indice().Taille(), 0);
}

}  // namespace
