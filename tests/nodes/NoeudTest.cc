#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "containers/List_io.h"
#include "containers/Tableau_liste.h"
#include "frame/ParaGlob.h"
#include "geometry/BaseB.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "nodes/Noeud.h"
#include "nodes/Posi_ddl_noeud.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur3HB.h"
#include "KvTestSupport.h"
#include "TextesReprise.h"

namespace {

void ExpectCoord(const Coordonnee& c, double x, double y, double z)
{
  ASSERT_EQ(c.Dimension(), 3);
  EXPECT_EQ(c(1), x);
  EXPECT_EQ(c(2), y);
  EXPECT_EQ(c(3), z);
}

std::vector<Enum_ddl> Types(const Noeud& n)
{
  const List_io<Enum_ddl> l = n.Les_type_de_ddl(true);
  return std::vector<Enum_ddl>(l.begin(), l.end());
}

// A node given DOFs in several calls keeps its coordinate views on its own storage
// through every growth, commit and roll-back.
TEST(Noeud, CroissanceVuesCommitRetour)
{
  ParaGlob para(3);
  Noeud nd(1, Coordonnee(1., 2., 3.), 1);
  Ddl temp(TEMP, 20., LIBRE);
  nd.PlusDdl(temp);
  nd.Insert_coord1();
  EXPECT_EQ(Types(nd), (std::vector<Enum_ddl>{TEMP, X1, X2, X3}));
  EXPECT_FALSE(nd.En_service(X1));
  ExpectCoord(nd.Coord1(), 1., 2., 3.);
  ExpectCoord(nd.Coord0(), 1., 2., 3.);
  EXPECT_EQ(nd.Valeur_0(X2), 2.);
  nd.ChangeStatut(1, LISIBLE_LIBRE);  // coordinates in service, readable
  nd.Travail_tdt();
  ASSERT_TRUE(nd.ExisteCoord2());
  ExpectCoord(*nd.Coord2(), 0., 0., 0.);
  nd.TversTdt();
  ExpectCoord(*nd.Coord2(), 1., 2., 3.);

  // Growth: velocities brought in as a family, views carried over.
  Ddl v(V2, 2., LIBRE);
  nd.PlusDdl(v);
  EXPECT_EQ(Types(nd), (std::vector<Enum_ddl>{TEMP, X1, X2, X3, V1, V2, V3}));
  EXPECT_EQ(nd.Valeur_t(V1), 0.);
  EXPECT_EQ(nd.Valeur_t(V2), 2.);
  EXPECT_EQ(nd.Valeur_0(V2), 2.);  // value at 0 = value at t when added
  ExpectCoord(nd.Coord0(), 1., 2., 3.);
  ExpectCoord(nd.Coord1(), 1., 2., 3.);
  ExpectCoord(*nd.Coord2(), 1., 2., 3.);
  // The views are views: writing through them writes the values.
  nd.Change_coord2(Coordonnee(1.5, 2., 3.));
  EXPECT_EQ(nd.Valeur_tdt(X1), 1.5);
  nd.Change_val_tdt(X3, 4.);
  EXPECT_EQ((*nd.Coord2())(3), 4.);
  EXPECT_DOUBLE_EQ(nd.Max_var_coor_t_a_tdt(), 1.);

  // Fixing and freeing leave the active positions as they are.
  const Tableau<short> actives = nd.Tab_var_actives();
  nd.Change_fixe(V1, true);
  EXPECT_TRUE(nd.Ddl_fixe(V1));
  EXPECT_TRUE(nd.Tab_var_actives() == actives);
  nd.Change_fixe(V1, true);
  EXPECT_TRUE(nd.Ddl_sous_ou_sur_fixe(V1));
  nd.Retour_a_la_normal_sur_ou_sous_fixe(V1);
  nd.Change_fixe(V1, false);
  EXPECT_FALSE(nd.Ddl_fixe(V1));
  EXPECT_EQ(nd.Nombre_var_ddl_actives(), 4);  // TEMP, V1..V3
  nd.Met_hors_service(TEMP);
  EXPECT_EQ(nd.Nombre_var_ddl_actives(), 3);

  // Commit: every DOF in service takes its value at t+dt; TEMP (out of service) keeps t.
  nd.Change_val_tdt(V2, 5.);
  nd.Change_val_tdt(TEMP, 99.);
  nd.TdtversT();
  EXPECT_EQ(nd.Valeur_t(V2), 5.);
  EXPECT_EQ(nd.Valeur_t(TEMP), 20.);
  ExpectCoord(nd.Coord1(), 1.5, 2., 4.);
  ExpectCoord(nd.Coord0(), 1., 2., 3.);
  // Roll-back of a later increment.
  nd.Ajout_val_tdt(V2, 1.);
  nd.Ajout_coord2(Coordonnee(1., 1., 1.));
  nd.TversTdt();
  EXPECT_EQ(nd.Valeur_tdt(V2), 5.);
  ExpectCoord(*nd.Coord2(), 1.5, 2., 4.);
  EXPECT_EQ(nd.Valeur_tdt(TEMP), 99.);

  // Back to working at t, then at t+dt again: zeros until t is copied.
  nd.Travail_t();
  EXPECT_FALSE(nd.Tdt());
  EXPECT_FALSE(nd.ExisteCoord2());
  nd.Travail_tdt();
  ExpectCoord(*nd.Coord2(), 0., 0., 0.);
  ExpectCoord(nd.Coord1(), 1.5, 2., 4.);
}

TEST(Noeud, CompletionDesFamilles)
{
  ParaGlob para(3);
  Noeud nd(1, 3, 1);
  Ddl temp(TEMP, 1., LIBRE);
  nd.PlusDdl(temp);
  Tableau<Ddl> t = Liste({Ddl(UZ, 3., FIXE), Ddl(UX, 1., LIBRE)});
  nd.PlusTabDdl(t);
  EXPECT_EQ(t(1).Id_nom(), UX);  // the caller's table comes back sorted
  EXPECT_EQ(Types(nd), (std::vector<Enum_ddl>{TEMP, UX, UY, UZ}));
  EXPECT_EQ(nd.Ddl_noeud_t(UY), Ddl(UY, 0., HS_LISIBLE_LIBRE));
  EXPECT_EQ(nd.Ddl_noeud_t(UZ), Ddl(UZ, 3., FIXE));
  // Only known kinds: statuses and values at t change, nothing is appended.
  Tableau<Ddl> t2 = Liste({Ddl(UY, 7., LIBRE)});
  nd.PlusTabDdl(t2);
  EXPECT_EQ(nd.Nombre_ddl(), 4);
  EXPECT_EQ(nd.Valeur_t(UY), 7.);
  EXPECT_EQ(nd.Valeur_0(UY), 0.);

  // A single DOF on an empty node is not completed.
  Noeud vide(2, 3, 1);
  Ddl uy(UY, 2., LIBRE);
  vide.PlusDdl(uy);
  EXPECT_EQ(Types(vide), (std::vector<Enum_ddl>{UY}));
  // On a node with DOFs, the whole family comes.
  Noeud n3(3, 3, 1);
  n3.PlusDdl(temp);
  n3.PlusDdl(uy);
  EXPECT_EQ(Types(n3), (std::vector<Enum_ddl>{TEMP, UX, UY, UZ}));
  EXPECT_EQ(n3.Valeur_t(UY), 2.);
  EXPECT_EQ(n3.Ddl_noeud_t(UX).Retour_Fixe(), LIBRE);
  EXPECT_EQ(n3.Existe(SIG11), 0);
  EXPECT_FALSE(n3.Existe_ici(V1));
  KV_EXPECT_STOP(n3.Valeur_t(V1), "composante inexistante");
}

TEST(Noeud, CoordonneesEtDeplacementsRefuses)
{
  {
    ParaGlob para(1);
    Noeud nd(1, 1, 1);
    Tableau<Ddl> t = Liste({Ddl(X1, 0., LIBRE), Ddl(TEMP, 0., LIBRE)});
    nd.PlusTabDdl(t);
    Ddl ux(UX, 0., LIBRE);
    KV_EXPECT_STOP(nd.PlusDdl(ux), "void Noeud::PlusDdl(Ddl& a)");
  }
}

TEST(Noeud, CoordonneesEtDeplacementsRefuses3D)
{
  ParaGlob para(3);
  Noeud nd(1, 3, 1);
  Ddl temp(TEMP, 0., LIBRE);
  nd.PlusDdl(temp);
  nd.Insert_coord1();
  Tableau<Ddl> t = Liste({Ddl(UX, 0., LIBRE), Ddl(UY, 0., LIBRE), Ddl(UZ, 0., LIBRE)});
  KV_EXPECT_STOP(nd.PlusTabDdl(t), "void Noeud::PlusTabDdl(Tableau<Ddl>& ta)");
}

TEST(Noeud, CoordonneesATdtAbsentesRefusees)
{
  ParaGlob para(3);
  Noeud nd(1, 3, 1);
  ASSERT_FALSE(nd.ExisteCoord2());
  const Coordonnee c(1., 2., 3.);
  KV_EXPECT_STOP(nd.Change_coord2(c), " Noeud::Change_coord2(Coordonnee& nouveau_coord2)\n");
  KV_EXPECT_STOP(nd.Ajout_coord2(c), " Noeud::Ajout_coord2(Coordonnee& delta)\n");
}

TEST(Noeud, TablesPartagees)
{
  ParaGlob para(3);
  const int avant = static_cast<int>(Noeud::list_tab_enum().size());
  const Tableau<Ddl> t = Liste({Ddl(TEMP, 0., LIBRE), Ddl(PR, 0., LIBRE)});
  auto a = std::make_unique<Noeud>(1, Coordonnee(0., 0., 0.), t, 1);
  Noeud b(2, Coordonnee(1., 0., 0.), t, 1);
  const int N = NbEnum_ddl();
  EXPECT_EQ(&a->Table_enum(), &b.Table_enum());
  EXPECT_EQ(a->Table_enum()(N + 1), 2);
  EXPECT_EQ(a->Table_enum()(N + 2), 2);
  Ddl ep(EPAIS, 1., LIBRE);
  a->PlusDdl(ep);
  EXPECT_NE(&a->Table_enum(), &b.Table_enum());
  EXPECT_EQ(b.Table_enum()(N + 1), 1);
  // The same layout built again reuses the table, even when it is not first in the list.
  Noeud c(3, Coordonnee(0., 0., 0.), t, 1);
  EXPECT_EQ(&c.Table_enum(), &b.Table_enum());
  EXPECT_EQ(b.Table_enum()(N + 1), 2);
  const int pendant = static_cast<int>(Noeud::list_tab_enum().size());
  a.reset();  // last user of its table
  EXPECT_EQ(static_cast<int>(Noeud::list_tab_enum().size()), pendant - 1);
  EXPECT_GE(pendant, avant);
}

TEST(Noeud, CopieEtAffectation)
{
  ParaGlob para(3);
  auto src = std::make_unique<Noeud>(
      4, Coordonnee(1., 2., 3.), Coordonnee(1.5, 2., 3.), Coordonnee(2., 2., 3.),
      Liste({Ddl(TEMP, 7., LIBRE), Ddl(PR, 0., LIBRE), Ddl(EPAIS, 0., LIBRE)}), 2);
  EXPECT_EQ(Types(*src), (std::vector<Enum_ddl>{TEMP, PR, EPAIS, X1, X2, X3}));
  EXPECT_EQ(src->Ddl_noeud_t(X1).Retour_Fixe(), HS_LISIBLE_LIBRE);
  Noeud copie(*src);
  Noeud affecte(9, 1);
  Ddl p(V1, 0., LIBRE);
  affecte.PlusDdl(p);
  affecte = *src;
  src.reset();
  for (const Noeud* n : {&copie, &affecte})
  {
    EXPECT_EQ(n->Num_noeud(), 4);
    EXPECT_EQ(n->Num_Mail(), 2);
    EXPECT_EQ(n->Existe(X2), 5);
    EXPECT_EQ(n->Existe(V1), 0);
    ExpectCoord(n->Coord0(), 1., 2., 3.);
    ExpectCoord(n->Coord1(), 1.5, 2., 3.);
    ExpectCoord(*n->Coord2(), 2., 2., 3.);
    EXPECT_EQ(n->Valeur_t(TEMP), 7.);
  }
  // The views of each node are on its own storage.
  copie.Change_val_t(X1, 10.);
  EXPECT_EQ(copie.Coord1()(1), 10.);
  EXPECT_EQ(affecte.Coord1()(1), 1.5);
  affecte.Change_coord0(Coordonnee(5., 5., 5.));
  EXPECT_EQ(affecte.Valeur_0(X1), 5.);
  EXPECT_EQ(copie.Valeur_0(X1), 1.);
}

// Local bases go with a copy and an assignment (the base a target holds is kept and
// written into, a missing one in the source removes the target's); links never do: a copy
// starts without any, an assignment keeps the target's.
TEST(Noeud, CopieEtAffectationDesBasesEtDesLiaisons)
{
  ParaGlob para(3);
  Tableau<Posi_ddl_noeud> lies(1);
  lies(1) = Posi_ddl_noeud(1, UX, 7);
  Noeud src(1, Coordonnee(1., 2., 3.), 1);
  src.Change_base_locale(BaseB(3, 2, 0.5));
  src.Change_base_locale_0(BaseB(3));
  src.Change_Enu_liason(1, LIER_COMPLET, lies);

  const Noeud copie(src);
  ASSERT_NE(copie.Base_locale(), nullptr);
  EXPECT_NE(copie.Base_locale(), src.Base_locale());
  EXPECT_EQ(copie.Base_locale()->NbVecteur(), 2);
  EXPECT_EQ(copie.Base_locale()->Coordo(1)(3), 0.5);
  ASSERT_NE(copie.Base_locale_0(), nullptr);
  EXPECT_EQ(copie.Base_locale_0()->NbVecteur(), 3);
  EXPECT_EQ(copie.Base_locale_t(), nullptr);
  EXPECT_EQ(copie.Tab_enu_liaison(), nullptr);
  EXPECT_EQ(copie.Tab_ddl_lier(), nullptr);

  Noeud cible(2, Coordonnee(0., 0., 0.), 1);
  cible.Change_base_locale(BaseB(3));
  cible.Change_base_locale_t(BaseB(3));
  cible.Change_Enu_liason(2, LIER_COMPLET, lies);
  const BaseB* tenue = cible.Base_locale();
  cible = src;
  EXPECT_EQ(cible.Base_locale(), tenue);
  EXPECT_EQ(cible.Base_locale()->NbVecteur(), 2);
  EXPECT_EQ(cible.Base_locale()->Coordo(2)(1), 0.5);
  ASSERT_NE(cible.Base_locale_0(), nullptr);
  EXPECT_NE(cible.Base_locale_0(), src.Base_locale_0());
  EXPECT_EQ(cible.Base_locale_t(), nullptr);
  ASSERT_NE(cible.Tab_enu_liaison(), nullptr);
  EXPECT_EQ(cible.Tab_enu_liaison()->Taille(), 2);

  const Noeud sans_base(3, Coordonnee(0., 0., 0.), 1);
  cible = sans_base;
  EXPECT_EQ(cible.Base_locale(), nullptr);
  EXPECT_EQ(cible.Base_locale_0(), nullptr);
  EXPECT_NE(cible.Tab_enu_liaison(), nullptr);
}

TEST(Noeud, ErreurDeTailleDuConstructeur)
{
  ParaGlob para(3);
  KV_EXPECT_STOP(Noeud(1, Coordonnee(0., 0., 0.), Coordonnee(0., 0., 0.),
                       Liste({Ddl(TEMP, 0., LIBRE)}), 1),
                 "\nErreur : dans le constructeur de noeud : ");
}

TEST(Noeud, Assemblage)
{
  ParaGlob para(3);
  Noeud nd(1, 3, 1);
  Tableau<Ddl> t = Liste({Ddl(UX, 0., LIBRE), Ddl(UY, 0., LIBRE), Ddl(UZ, 0., LIBRE),
                          Ddl(TEMP, 0., HSLIBRE)});
  nd.PlusTabDdl(t);
  nd.InitNouveauCasAssemb(2);
  // Case 2 added but never recorded: a message and a stop, never a read of nothing.
  KV_EXPECT_STOP(nd.Pointeur_assemblage(UX, 2), "n'a pas ete enregistre");
  KV_EXPECT_STOP(nd.NB_ddl_actif_casAssemb(2), "n'a pas ete enregistre");
  nd.Enreg_ordre_variable_ddl_actives(1);
  nd.ChangePosiAssemb(12, 1);
  EXPECT_EQ(nd.Pointeur_assemblage(UY, 1), 14);
  EXPECT_EQ(nd.Pointeur_assemblage(TEMP, 1), -1);
  EXPECT_EQ(nd.NB_ddl_actif_casAssemb(1), 3);
  Noeud autre(2, 3, 1);
  autre.PlusTabDdl(t);
  autre.InitNouveauCasAssemb(1);
  autre.Enreg_ordre_variable_ddl_actives(1);
  nd.Met_hors_service(UY);
  EXPECT_EQ(nd.Pointeur_assemblage(UZ, 1), 15);  // snapshot until recorded again
  nd.Enreg_ordre_variable_ddl_actives(1);
  EXPECT_EQ(nd.Pointeur_assemblage(UZ, 1), 14);
  EXPECT_EQ(nd.Position_ddl(UY, 1), -1);

  // Links.
  Tableau<Posi_ddl_noeud> lies(1);
  lies(1) = Posi_ddl_noeud(1, UX, 7);
  nd.Change_Enu_liason(3, LIER_COMPLET, lies);
  ASSERT_NE(nd.Tab_enu_liaison(), nullptr);
  EXPECT_EQ(nd.Tab_enu_liaison()->Taille(), 3);
  EXPECT_EQ((*nd.Tab_enu_liaison())(1), PAS_LIER);
  EXPECT_EQ((*nd.Tab_ddl_lier())(2).Taille(), 0);
  EXPECT_TRUE((*nd.Tab_ddl_lier())(3) == lies);
  KV_EXPECT_STOP(nd.Change_Enu_liason(1, LIER_COMPLET, Tableau<Posi_ddl_noeud>()),
                 "le tableau de liaison est vide");
  KV_EXPECT_STOP(nd.Change_Enu_liason(1, PAS_LIER, lies), "n'est pas vide");
  nd.Suppression_tous_liaisons_noeuds();
  EXPECT_EQ(nd.Tab_enu_liaison(), nullptr);
}

TEST(Noeud, ZeroVariablesEtComptes)
{
  ParaGlob para(3);
  Noeud nd(1, Coordonnee(1., 2., 3.), 1);
  Tableau<Ddl> t = Liste({Ddl(X1, 1., LIBRE), Ddl(X2, 2., LIBRE), Ddl(X3, 3., LIBRE),
                          Ddl(TEMP, 5., LIBRE), Ddl(PR, 6., LISIBLE_LIBRE)});
  nd.PlusTabDdl(t);
  nd.Travail_tdt();
  nd.TversTdt();
  nd.Change_coord1(Coordonnee(4., 4., 4.));
  nd.ZeroVariablesDdl(false);
  ExpectCoord(nd.Coord1(), 4., 4., 4.);
  EXPECT_EQ(nd.Valeur_t(TEMP), 0.);
  EXPECT_EQ(nd.Valeur_0(TEMP), 0.);
  EXPECT_EQ(nd.Valeur_t(PR), 6.);
  ExpectCoord(*nd.Coord2(), 1., 2., 3.);
  EXPECT_EQ(nd.Nombre_var_ddl_actives(X1), 3);
  EXPECT_EQ(nd.Nombre_var_ddl_actives(TEMP), 1);
  EXPECT_EQ(nd.Nombre_var_ddl_actives(PR), 0);
  EXPECT_EQ(nd.Nombre_var_ddl_actives(UX), 0);
}

TEST(Noeud, Contrainte)
{
  ParaGlob para(2);
  Noeud n2(2, 2, 1);
  Tableau<Ddl> tout = Liste({Ddl(SIG11, 1., LIBRE), Ddl(SIG22, 2., LIBRE), Ddl(SIG12, 3., LIBRE)});
  n2.PlusTabDdl(tout);
  Vecteur v;
  EXPECT_TRUE(n2.Contrainte(v));
  ASSERT_EQ(v.Taille(), 3);
  EXPECT_EQ(v(1), 1.);
  EXPECT_EQ(v(2), 2.);
  EXPECT_EQ(v(3), 3.);
  Noeud sans(3, 2, 1);
  EXPECT_FALSE(sans.Contrainte(v));
  Tenseur2HB th;
  n2.Contrainte(th);
  EXPECT_EQ(th(1, 1), 1.);
  EXPECT_EQ(th(2, 2), 2.);
  EXPECT_EQ(th(1, 2), 3.);
  EXPECT_EQ(th(2, 1), 3.);
  Tenseur3HB t3;
  KV_EXPECT_STOP(n2.Contrainte(t3), "\nErreur : dimensions du tenseur d'entrée incorrecte Sig = 3");
}

TEST(Noeud, DdlEtendusEtIndice)
{
  ParaGlob para(3);
  Noeud a(1, 3, 1);
  const Ddl_enum_etendu mises("contrainte_mises"), tresca("contrainte_tresca"),
      d1("Def_principaleI");
  Tableau<Ddl_enum_etendu> t(3);
  t(1) = d1;
  t(2) = mises;
  t(3) = tresca;
  a.AjoutTabDdl_etendu(t);
  a.AjoutUnDdl_etendu(mises);  // already held
  EXPECT_EQ(a.Les_type_de_ddl_etendu(true).size(), 3u);
  EXPECT_EQ(a.Indice_Ddl_etendu(tresca), 3);
  // The shared hint now points beyond a shorter table: the search restarts at 1.
  Noeud b(2, 3, 1);
  b.AjoutUnDdl_etendu(d1);
  EXPECT_EQ(b.Indice_Ddl_etendu(mises), 0);
  EXPECT_EQ(b.Indice_Ddl_etendu(d1), 1);
  // Counters.
  a.ModifDdl_etendu(mises).Valeur() += 1.;
  a.ModifDdl_etendu(mises);
  a.ModifDdl_etendu(mises);
  EXPECT_EQ(a.DdlEtendue_update(mises), 3);
  EXPECT_EQ(a.Nb_ddletendu_update(), 1);
  a.ModifDdl_etendu(tresca);
  a.SupprimeUnDdl_etendu(mises);
  EXPECT_EQ(a.Nb_ddletendu_update(), 1);
  EXPECT_EQ(a.Existe_ddlEtendu(d1), 1);
  EXPECT_EQ(a.Existe_ddlEtendu(tresca), 2);
  EXPECT_EQ(a.DdlEtendue_update(tresca), 1);
  a.Mise_non_update_Ddl_etendu(tresca);
  EXPECT_EQ(a.Nb_ddletendu_update(), 0);
  EXPECT_EQ(Noeud(5, 3, 1).Existe_ddlEtendu(d1), 0);
}

// Builds a node with every part of the full record filled.
std::unique_ptr<Noeud> NoeudComplet()
{
  auto nd = std::make_unique<Noeud>(12, Coordonnee(1., 2., 3.), 3);
  Tableau<Ddl> t = Liste({Ddl(X1, 1.25, LIBRE), Ddl(X2, 2., FIXE), Ddl(X3, 3., LIBRE),
                          Ddl(TEMP, 0.1 + 0.2, LISIBLE_LIBRE), Ddl(V1, 4., HSLIBRE)});
  nd->PlusTabDdl(t);
  nd->Travail_tdt();
  nd->TversTdt();
  nd->Change_val_tdt(X1, 1.75);
  Tableau<Posi_ddl_noeud> lies(2);
  lies(1) = Posi_ddl_noeud(1, X1, 4);
  lies(2) = Posi_ddl_noeud(2, X2, 5);
  nd->Change_Enu_liason(2, LIER_COMPLET, lies);
  const Ddl_enum_etendu mises("contrainte_mises"), d1("Def_principaleI");
  nd->AjoutUnDdl_etendu(d1);
  nd->AjoutUnDdl_etendu(mises);
  nd->ModifDdl_etendu(mises).Valeur() = 3.5;
  nd->ModifDdl_etendu(d1);
  nd->Change_base_locale(BaseB(3, 2, 0.5));
  nd->Change_base_locale_0(BaseB(3));
  return nd;
}

TEST(Noeud, EnregistrementCompletRelu)
{
  ParaGlob para(3);
  const auto nd = NoeudComplet();
  const std::string texte = Texte(*nd);
  Noeud lu(12, 3, 3);
  std::istringstream ent(texte);
  lu.Lecture_base_info(ent, 1);
  ASSERT_TRUE(ent.good());
  EXPECT_EQ(Texte(lu), texte);
  EXPECT_EQ(lu.Valeur_tdt(X1), 1.75);
  EXPECT_EQ(lu.Valeur_t(TEMP), 0.1 + 0.2);
  ExpectCoord(lu.Coord0(), 1., 2., 3.);
  ExpectCoord(lu.Coord1(), 1.25, 2., 3.);
  ExpectCoord(*lu.Coord2(), 1.75, 2., 3.);
  // The coordinates of the read node are views on its own values.
  lu.Change_val_t(X2, 8.);
  EXPECT_EQ(lu.Coord1()(2), 8.);
  lu.Change_coord2(Coordonnee(0., 0., 9.));
  EXPECT_EQ(lu.Valeur_tdt(X3), 9.);
  EXPECT_EQ(lu.Nb_ddletendu_update(), 2);
  EXPECT_EQ(lu.DdlEtendue(Ddl_enum_etendu("contrainte_mises")).ConstValeur(), 3.5);
  EXPECT_EQ(lu.Existe_ddlEtendu(Ddl_enum_etendu("Def_principaleI")), 1);
  EXPECT_EQ(lu.Base_locale_t(), nullptr);
  ASSERT_NE(lu.Base_locale(), nullptr);
  EXPECT_EQ(lu.Tab_enu_liaison()->Taille(), 2);
  EXPECT_EQ((*lu.Tab_ddl_lier())(2)(2), Posi_ddl_noeud(2, X2, 5));

  // A node that already had other DOFs and views reads the record just as well.
  Noeud ancien(12, Coordonnee(7., 7., 7.), 3);
  Ddl v(V2, 1., LIBRE);
  ancien.PlusDdl(v);
  ancien.Insert_coord1();
  std::istringstream ent2(texte);
  ancien.Lecture_base_info(ent2, 1);
  EXPECT_EQ(Texte(ancien), texte);
  ExpectCoord(ancien.Coord1(), 1.25, 2., 3.);
}

// A used node with bases and extended DOFs reads the record of a node that has none:
// it comes out as that node.
TEST(Noeud, EnregistrementSansBasesRelu)
{
  ParaGlob para(3);
  Noeud nd(12, Coordonnee(1., 2., 3.), 3);
  const std::string texte = Texte(nd);
  const auto ancien = NoeudComplet();
  ancien->Change_base_locale_t(BaseB(3));
  std::istringstream ent(texte);
  ancien->Lecture_base_info(ent, 1);
  EXPECT_EQ(ancien->Base_locale_0(), nullptr);
  EXPECT_EQ(ancien->Base_locale_t(), nullptr);
  EXPECT_EQ(ancien->Base_locale(), nullptr);
  EXPECT_EQ(Texte(*ancien), texte);
}

// Extended DOFs not updated are not in the record: a fresh node does not invent them.
TEST(Noeud, DdlEtendusNonMisAJour)
{
  ParaGlob para(3);
  Noeud nd(1, 3, 1);
  const Ddl_enum_etendu mises("contrainte_mises"), d1("Def_principaleI");
  nd.AjoutUnDdl_etendu(d1);
  nd.AjoutUnDdl_etendu(mises);
  nd.ModifDdl_etendu(mises).Valeur() = 2.;
  std::ostringstream s;
  nd.Ecriture_Ddl_etendu(s);
  Noeud frais(1, 3, 1);
  std::istringstream ent(s.str());
  frais.Lecture_Ddl_etendu(ent);
  EXPECT_EQ(frais.Les_type_de_ddl_etendu(true).size(), 1u);
  Noeud pareil(1, 3, 1);
  pareil.AjoutUnDdl_etendu(d1);
  pareil.AjoutUnDdl_etendu(mises);
  std::istringstream ent2(s.str());
  pareil.Lecture_Ddl_etendu(ent2);
  EXPECT_EQ(pareil.Les_type_de_ddl_etendu(true).size(), 2u);
  EXPECT_EQ(pareil.DdlEtendue(mises).ConstValeur(), 2.);
  EXPECT_EQ(pareil.DdlEtendue_update(d1), 0);
}

// A used node holding the same extended DOFs in another order keeps one entry per
// identifier: the one read, with its value and counter.
TEST(Noeud, DdlEtendusRelusDansUnAutreOrdre)
{
  ParaGlob para(3);
  Noeud nd(1, 3, 1);
  const Ddl_enum_etendu mises("contrainte_mises"), d1("Def_principaleI");
  nd.AjoutUnDdl_etendu(d1);
  nd.AjoutUnDdl_etendu(mises);
  nd.ModifDdl_etendu(mises).Valeur() = 2.;
  std::ostringstream s;
  nd.Ecriture_Ddl_etendu(s);
  Noeud use(1, 3, 1);
  use.AjoutUnDdl_etendu(mises);
  use.AjoutUnDdl_etendu(d1);
  use.ModifDdl_etendu(d1).Valeur() = 5.;
  std::istringstream ent(s.str());
  use.Lecture_Ddl_etendu(ent);
  const List_io<Ddl_enum_etendu> l = use.Les_type_de_ddl_etendu(true);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l.front(), d1);
  EXPECT_EQ(l.back(), mises);
  EXPECT_EQ(use.Existe_ddlEtendu(d1), 1);
  EXPECT_EQ(use.Existe_ddlEtendu(mises), 2);
  EXPECT_EQ(use.DdlEtendue(mises).ConstValeur(), 2.);
  EXPECT_EQ(use.DdlEtendue_update(mises), 1);
  EXPECT_EQ(use.DdlEtendue_update(d1), 0);
  EXPECT_EQ(use.Nb_ddletendu_update(), 1);
}

TEST(Noeud, EnregistrementSimpleRelu)
{
  ParaGlob para(2);
  Noeud nd(3, Coordonnee(1., 2.), 1);
  const std::string texte = Texte(nd);
  Noeud lu(3, 2, 1);
  std::istringstream ent(texte);
  lu.Lecture_base_info(ent, 1);
  EXPECT_EQ(Texte(lu), texte);
  EXPECT_EQ(lu.Nombre_ddl(), 0);
  EXPECT_FALSE(lu.ExisteCoord1());
}

TEST(Noeud, EnregistrementCompteInvalide)
{
  ParaGlob para(3);
  const std::string texte = Texte(*NoeudComplet());
  std::string faux = texte;
  faux.replace(faux.find("tab_enu_liaison 1 2"), 19, "tab_enu_liaison 1 -4");
  Noeud lu(12, 3, 3);
  std::istringstream ent(faux);
  KV_EXPECT_STOP(lu.Lecture_base_info(ent, 1), "nombre de cas de liaison invalide");
}

TEST(Noeud, PartieVariable)
{
  ParaGlob para(3);
  auto nd = NoeudComplet();
  std::ostringstream s;
  nd->Change_val_t(TEMP, 42.);
  nd->Ecriture_base_info(s, 2);
  nd->Change_val_t(TEMP, 0.);
  nd->Change_val_tdt(TEMP, -1.);
  std::istringstream ent(s.str());
  nd->Lecture_base_info(ent, 2);
  EXPECT_EQ(nd->Valeur_t(TEMP), 42.);
  EXPECT_EQ(nd->Valeur_tdt(TEMP), 42.);
  ASSERT_NE(nd->Base_locale_t(), nullptr);
  Noeud autre(13, 3, 3);
  std::istringstream ent2(s.str());
  KV_EXPECT_STOP(autre.Lecture_base_info(ent2, 2), "\nErreur : numero de noeud lu  : 12 au lieu de 13");
  KV_EXPECT_STOP(nd->Ecriture_base_info(s, 3), "Noeud::Ecriture_base_info(ostream& sort,int cas) cas= 3");
}

// A reaction DOF appears during a run (zero at creation, set at t+dt, committed); the
// variable part written after the increment and read into a fresh node built from the mesh
// (as a restart does) gives that DOF the values at 0, t and t+dt of the original.
TEST(Noeud, PartieVariableAvecDdlCreesEnCoursDeCalcul)
{
  ParaGlob para(3);
  auto NoeudDuMaillage = [] {
    auto n = std::make_unique<Noeud>(7, Coordonnee(1., 2., 3.), 1);
    Tableau<Ddl> t = Liste({Ddl(X1, 1., LIBRE), Ddl(X2, 2., FIXE), Ddl(X3, 3., LIBRE)});
    n->PlusTabDdl(t);
    n->Travail_tdt();
    n->TversTdt();
    return n;
  };
  auto nd = NoeudDuMaillage();
  // As the boundary conditions do when they store a reaction.
  Ddl reac(R_X1, 0., LISIBLE_FIXE);
  nd->PlusDdl(reac);
  nd->Change_val_tdt(X1, 1.5);
  nd->Change_val_tdt(R_X1, -626965.7029360558);
  nd->Change_val_tdt(R_X2, 12.5);
  nd->TdtversT();
  std::ostringstream s;
  nd->Ecriture_base_info(s, 2);

  auto lu = NoeudDuMaillage();
  std::istringstream ent(s.str());
  lu->Lecture_base_info(ent, 2);
  ASSERT_TRUE(ent.good());
  ASSERT_EQ(Types(*lu), Types(*nd));
  for (Enum_ddl e : {X1, X2, X3, R_X1, R_X2, R_X3})
  {
    SCOPED_TRACE(Nom_ddl(e));
    EXPECT_EQ(lu->Valeur_0(e), nd->Valeur_0(e));
    EXPECT_EQ(lu->Valeur_t(e), nd->Valeur_t(e));
    EXPECT_EQ(lu->Valeur_tdt(e), nd->Valeur_tdt(e));
  }
  EXPECT_EQ(lu->Valeur_0(R_X1), 0.);
  EXPECT_EQ(lu->Valeur_t(R_X1), -626965.7029360558);
  ExpectCoord(lu->Coord0(), 1., 2., 3.);
}

// DOFs created during a run come back from the record in the order the run created them,
// not sorted by kind: in explicit dynamics the supports make R_GAMMA before a contact makes
// R_X at a slave node, and the restarted node lists them so, with a temperature between.
TEST(Noeud, PartieVariableGardeLOrdreDeCreation)
{
  ParaGlob para(3);
  auto NoeudDuMaillage = [] {
    auto n = std::make_unique<Noeud>(3, Coordonnee(0., 0., 1.), 1);
    Tableau<Ddl> t = Liste({Ddl(X1, 0., LIBRE), Ddl(X2, 0., FIXE), Ddl(X3, 1., LIBRE), Ddl(V1, 0., LIBRE),
                            Ddl(V2, 0., FIXE), Ddl(V3, 0., LIBRE), Ddl(GAMMA1, 0., LIBRE), Ddl(GAMMA2, 0., FIXE),
                            Ddl(GAMMA3, 0., LIBRE)});
    n->PlusTabDdl(t);
    n->Travail_tdt();
    n->TversTdt();
    return n;
  };
  auto nd = NoeudDuMaillage();
  Ddl rg(R_GAMMA2, 0., LISIBLE_FIXE);
  nd->PlusDdl(rg);
  Ddl temp(TEMP, 20., LISIBLE_LIBRE);
  nd->PlusDdl(temp);
  Tableau<Ddl> rx = Liste({Ddl(R_X1, 0., LISIBLE_FIXE), Ddl(R_X2, 0., LISIBLE_FIXE), Ddl(R_X3, 0., LISIBLE_FIXE)});
  nd->PlusTabDdl(rx);
  nd->Change_val_tdt(R_GAMMA2, 0.5);
  nd->Change_val_tdt(R_X3, -22.25);
  nd->Change_val_tdt(TEMP, 20.);
  nd->TdtversT();
  const std::vector<Enum_ddl> cree = Types(*nd);
  ASSERT_EQ(cree.size(), 16u);
  EXPECT_EQ(cree[9], R_GAMMA1);
  EXPECT_EQ(cree[12], TEMP);
  EXPECT_EQ(cree[13], R_X1);
  std::ostringstream s;
  nd->Ecriture_base_info(s, 2);

  auto lu = NoeudDuMaillage();
  std::istringstream ent(s.str());
  lu->Lecture_base_info(ent, 2);
  ASSERT_TRUE(ent.good());
  EXPECT_EQ(Types(*lu), cree);
  std::ostringstream relu;
  lu->Ecriture_base_info(relu, 2);
  EXPECT_EQ(relu.str(), s.str());
  EXPECT_EQ(lu->Valeur_t(R_GAMMA2), 0.5);
  EXPECT_EQ(lu->Valeur_t(R_X3), -22.25);
  EXPECT_EQ(lu->Valeur_t(TEMP), 20.);
}

TEST(Noeud, TestCompletEtSchema)
{
  ParaGlob para(3);
  Noeud nd(1, 3, 1);
  bool ok = false;
  const std::string sortie = kvtest::CaptureCout([&] { ok = nd.TestComplet(); });
  EXPECT_TRUE(ok);
  EXPECT_NE(sortie.find("warning : il n'y a pas de ddl rattache au noeud 1"), std::string::npos);
  Noeud sans;
  kvtest::CaptureCout([&] { ok = sans.TestComplet(); });
  EXPECT_FALSE(ok);
  std::ostringstream xml;
  Noeud::SchemaXML_Noeud(xml, XML_IO_POINT_INFO);
  EXPECT_TRUE(xml.str().empty());
  Noeud::SchemaXML_Noeud(xml, XML_TYPE_GLOBAUX);
  EXPECT_NE(xml.str().find("<xs:complexType name=\"Noeud\" >"), std::string::npos);
}

// A damaged full record is refused with the reader's message before anything is sized
// from its counts, and a used node that reads it is left as it was.
TEST(Noeud, EnregistrementEndommageRefuse)
{
  ParaGlob para(3);
  const std::string texte = Texte(*NoeudComplet());
  struct Cas
  {
    const char* avant;
    const char* apres;
    bool coupe;  // the record ends just after the change
    const char* message;
  };
  const Cas cas[] = {
      {"ddl_primaires Tableau :taille= 5", "ddl_primaires Tableau :taille= 2000000000", true,
       "taille de ddl_primaires invalide : 2000000000"},
      // No kind repeats: a table holds at most one DOF of each of the 57 kinds.
      {"ddl_primaires Tableau :taille= 5", "ddl_primaires Tableau :taille= 58", false,
       "taille de ddl_primaires invalide : 58"},
      {"ddl_primaires Tableau :taille= 5", "ddl_primaires Tableau :taille= -1", false,
       "taille de ddl_primaires invalide : -1"},
      {"ddl_primaires Tableau :taille= 5", "ddl_primaires Tablo :taille= 5", false,
       "ddl_primaires illisible"},
      {"ddl_primaires Tableau :taille= 5", "ddl_primaires Tableau :taille= x", false,
       "ddl_primaires illisible"},
      {"ddl_a_0 Tableau :taille= 5", "ddl_a_0 Tableau :taille= 2000000000", true,
       "taille de ddl_a_0 invalide : 2000000000"},
      {"ddl_a_0 Tableau :taille= 5", "ddl_a_0 Tableau :taille= 4", false,
       "taille de ddl_a_0 invalide : 4"},
      {"ddl_a_tdt Tableau :taille= 5", "ddl_a_tdt Tableau :taille= 3", false,
       "taille de ddl_a_tdt invalide : 3"},
      {"tab_enu_liaison 1 2", "tab_enu_liaison 1 2000000000", true, "cas de liaison illisible"},
      {"tab_enu_liaison 1", "tab_enu_liaison 2", false, "indicateur tab_enu_liaison invalide : 2"},
      {"tab_ddl_lier 1 2", "tab_ddl_lier 1 2000000000", true, "cas de ddl lies illisible"},
      // The number of linked DOFs of a case has no bound: its entries are read first.
      {"  Tableau :taille= 2", "  Tableau :taille= 2000000000", true, "ddl lies illisible"},
      {"  Tableau :taille= 2", "  Tableau :taille= 3", false,
       "on attendait le mot cle Posi_ddl_noeud et on a lu ddl_primaires"},
      {"  Tableau :taille= 2", "  Tableau :taille= -2", false, "taille de ddl lies invalide : -2"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.apres);
    std::string faux = texte;
    const std::size_t p = faux.find(c.avant);
    ASSERT_NE(p, std::string::npos);
    faux.replace(p, std::string(c.avant).size(), c.apres);
    if (c.coupe) faux.erase(p + std::string(c.apres).size());
    Noeud frais(12, 3, 3);
    std::istringstream ent(faux);
    KV_EXPECT_STOP(frais.Lecture_base_info(ent, 1), c.message);
    const auto use = NoeudComplet();
    Ddl v(EPAIS, 9., LIBRE);
    use->PlusDdl(v);
    const std::string avant = Texte(*use);
    std::istringstream ent2(faux);
    KV_EXPECT_STOP(use->Lecture_base_info(ent2, 1), c.message);
    EXPECT_EQ(Texte(*use), avant);
  }
}

// The record with the kinds of ddl_primaires replaced, in order, by those given.
std::string AvecTypes(const std::string& texte, const std::vector<Enum_ddl>& types)
{
  const std::size_t debut = texte.find("ddl_primaires"), fin = texte.find("coordo_0");
  std::istringstream mots(texte.substr(debut, fin - debut));
  std::ostringstream s;
  std::string mot;
  std::size_t k = 0;
  bool type_suit = false;
  while (mots >> mot)
  {
    if (type_suit) mot = Nom_ddl(types.at(k++));
    type_suit = mot == "Ddl";
    s << mot << " ";
  }
  EXPECT_EQ(k, types.size());
  return texte.substr(0, debut) + s.str() + texte.substr(fin);
}

// A table of DOFs where a kind repeats, or whose coordinates are not X1..Xdim side by
// side, is refused: read as it stands, X1 X1 X3 would make a 1D node.
TEST(Noeud, TableDeDdlIncoherenteRefusee)
{
  struct Cas
  {
    int dim;
    std::vector<Enum_ddl> types;
    const char* message;  // empty: the record is read
  };
  const char* const incoherents = "ddl de coordonnees incoherents : on attend X1 a X";
  const Cas cas[] = {
      {3, {X1, X2, X3, EPAIS, TEMP}, ""},
      {3, {EPAIS, X1, X2, X3, TEMP}, ""},
      {3, {EPAIS, TEMP, UX, UY, UZ}, ""},
      {3, {X1, X1, X3, EPAIS, TEMP}, "ddl en double : X1"},
      {3, {X1, X2, X3, TEMP, TEMP}, "ddl en double : TEMP"},
      {3, {X1, X3, X2, EPAIS, TEMP}, incoherents},
      {3, {X1, X2, EPAIS, X3, TEMP}, incoherents},
      {3, {X1, X2, EPAIS, TEMP, UX}, incoherents},
      {3, {X2, X3, EPAIS, TEMP, UX}, incoherents},
      {2, {X1, X2, TEMP}, ""},
      {2, {X1, X3, TEMP}, incoherents},
      {2, {X1, X1, TEMP}, "ddl en double : X1"},
      {1, {X1, TEMP}, ""},
      {1, {X2, TEMP}, incoherents},
  };
  for (const Cas& c : cas)
  {
    std::string trace = "dimension " + std::to_string(c.dim) + " :";
    for (Enum_ddl e : c.types) trace += " " + Nom_ddl(e);
    SCOPED_TRACE(trace);
    ParaGlob para(c.dim);
    Coordonnee x(c.dim);
    Tableau<Ddl> t(static_cast<int>(c.types.size()));
    for (int i = 1; i <= c.dim; ++i)
    {
      x(i) = i;
      t(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1), i, LIBRE);
    }
    t(c.dim + 1) = Ddl(TEMP, 20., LIBRE);
    if (c.dim == 3) t(5) = Ddl(EPAIS, 0.1, LIBRE);
    if (c.dim == 2) t(3) = Ddl(TEMP, 20., LIBRE);
    const std::string texte = AvecTypes(Texte(Noeud(12, x, t, 3)), c.types);
    Noeud lu(12, c.dim, 3);
    std::istringstream ent(texte);
    if (*c.message != '\0')
    {
      KV_EXPECT_STOP(lu.Lecture_base_info(ent, 1), c.message);
      continue;
    }
    lu.Lecture_base_info(ent, 1);
    ASSERT_TRUE(ent.good());
    EXPECT_EQ(lu.Nombre_ddl(), static_cast<int>(c.types.size()));
    EXPECT_EQ(lu.Coord0().Dimension(), c.dim);
    if (lu.Existe(X1) != 0)
    {
      EXPECT_EQ(lu.Coord1().Dimension(), c.dim);
      EXPECT_EQ(lu.Coord0()(c.dim), c.dim);  // the coordinates are those written
    }
  }
}

// The variable part and the extended DOFs are bounded the same way.
TEST(Noeud, PartieVariableEtDdlEtendusEndommages)
{
  ParaGlob para(3);
  const auto nd = NoeudComplet();
  struct Cas
  {
    const char* texte;
    const char* message;
  };
  const Cas partie_variable[] = {
      {"Noeud 12 Tableau :taille= 2000000000 ", "taille de ddl invalide : 2000000000"},
      {"Noeud 12 Tableau :taille= 2 Ddl TEMP LIBRE 1 Ddl TEMP FIXE 2 0 baseLoc: ",
       "ddl en double : TEMP"},
  };
  for (const Cas& c : partie_variable)
  {
    std::istringstream ent(c.texte);
    KV_EXPECT_STOP(nd->Lecture_base_info(ent, 2), c.message);
  }
  std::istringstream etendus(" G_ddletendu 0 \n update_ddletendu: Tableau :taille= 2000000000 ");
  KV_EXPECT_STOP(nd->Lecture_Ddl_etendu(etendus), "taille de update_ddletendu invalide : 2000000000");
  EXPECT_EQ(nd->Valeur_t(TEMP), 0.1 + 0.2);
}

// Inputs that asked for an absurd amount of memory: each ends with the reader's message,
// on a fresh node and on a used one. The first byte gives the dimension (bits 0-1) and
// whether the node is used (bit 2); the record follows.
TEST(Noeud, CasDeFuzzing)
{
  struct Cas
  {
    const char* fichier;
    const char* message;
  };
  const Cas cas[] = {
      {"bi_noeud_tableau_ddl", "taille de ddl_primaires invalide : 2000000000"},
      {"bi_noeud_nombre_liaisons", "cas de liaison illisible"},
      {"bi_noeud_nombre_ddl_lies", "cas de ddl lies illisible"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.fichier);
    std::ifstream f(std::string(KV_TEST_DATA_DIR) + "/fuzz/" + c.fichier, std::ios::binary);
    ASSERT_TRUE(f.is_open());
    const std::string contenu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(contenu.empty());
    const int dim = contenu[0] & 3;
    ASSERT_EQ(dim, 3);
    for (const bool utilise : {(contenu[0] & 4) != 0, (contenu[0] & 4) == 0})
    {
      ParaGlob para(dim);
      const std::unique_ptr<Noeud> nd = utilise ? NoeudComplet() : std::make_unique<Noeud>(1, dim, 1);
      const std::string avant = Texte(*nd);
      std::istringstream ent(contenu.substr(1));
      KV_EXPECT_STOP(nd->Lecture_base_info(ent, 1), c.message);
      EXPECT_EQ(Texte(*nd), avant);
    }
  }
}

}  // namespace
