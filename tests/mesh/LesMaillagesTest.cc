// The mesh collection: reading the mesh sections of a command file, degrees of freedom
// over all meshes, global numbering, transfers between global vectors and nodes, commit
// and roll-back.

#include <map>
#include <memory>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "LesMaillagesDeux.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceNE.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"

namespace {

class LesMaillagesLecture : public ::testing::Test
{
 protected:
  Calcul c;
};

TEST_F(LesMaillagesLecture, DeuxMaillagesEtLeursReferencesParNomDeMaillage)
{
  EcritDeux();
  ParaGlob::param->Change_niveau_impression(5);
  const std::string sortie = c.Lit(info_deux);
  ParaGlob::param->Change_niveau_impression(2);
  for (const char* texte : {" debut de la lecture des maillages ", " lecture du premier maillage ",
                            " lecture du maillage nb: 2", " fin de la lecture des maillages "})
    EXPECT_NE(sortie.find(texte), std::string::npos) << texte;
  LesMaillages& m = *c.mails;
  ASSERT_EQ(m.NbMaillage(), 2);
  EXPECT_EQ(m.NomMaillage(1), "cube");
  EXPECT_EQ(m.NomMaillage(2), "barre");
  EXPECT_EQ(m.NumMaillage("barre"), 2);
  EXPECT_EQ(m.NumMaillage("cube"), 1);
  EXPECT_EQ(m.NumMaillage("absent"), 0);
  EXPECT_EQ(m.Nombre_noeud(1), 8);
  EXPECT_EQ(m.Nombre_noeud(2), 12);
  EXPECT_EQ(m.Nombre_element(2), 2);
  EXPECT_EQ(m.Noeud_LesMaille(2, 4).Num_Mail(), 2);
  EXPECT_DOUBLE_EQ(m.Noeud_LesMaille(2, 2).Coord0()(1), 6.);
  EXPECT_EQ(&m.Element_LesMaille_const(2, 1), &m.Element_LesMaille(2, 1));
  EXPECT_EQ(m.Tab_noeud(1).Taille(), 8);
  EXPECT_EQ(m.NbEsclave(), 0);
  EXPECT_EQ(m.Types_de_problemes(), std::list<EnumElemTypeProblem>{MECA_SOLIDE_DEFORMABLE});
  // Elements without a law are incomplete: the questioning stops at mesh 1.
  bool complet = true;
  const std::string rapport = kvtest::CaptureCout([&] { complet = m.Complet(); });
  EXPECT_FALSE(complet);
  EXPECT_NE(rapport.find("l element 1"), std::string::npos);
  EXPECT_EQ(rapport.find("l element 2"), std::string::npos);

  // One reference name in two meshes: the mesh name tells them apart.
  const std::string cube = "cube", barre = "barre";
  const auto& n_cube = dynamic_cast<const ReferenceNE&>(c.refs.Trouve("N_x0", &cube));
  const auto& n_barre = dynamic_cast<const ReferenceNE&>(c.refs.Trouve("N_x0", &barre));
  EXPECT_EQ(n_cube.Nbmaille(), 1);
  EXPECT_EQ(n_barre.Nbmaille(), 2);
  EXPECT_EQ(n_barre.Numero(4), 10);
}

TEST_F(LesMaillagesLecture, SixMaillagesAgrandissentLaTableEtSontTousDetruits)
{
  std::string info;
  for (int i = 1; i <= 6; ++i)
  {
    const std::string nom = "m" + std::to_string(i);
    RepertoireTemporaire::Ecrire(nom + ".kor", Barre(nom, 1, 2. * i));
    info += "< " + nom + ".kor\n";
  }
  c.Lit(info + "TYPE_DE_CALCUL\n");
  ASSERT_EQ(c.mails->NbMaillage(), 6);
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(c.mails->NumMaillage("m" + std::to_string(i)), i);
  EXPECT_DOUBLE_EQ(c.mails->Noeud_LesMaille(6, 1).Coord0()(1), 12.);
  // The sanitizer checks that the destructor releases the six meshes.
}

TEST_F(LesMaillagesLecture, LesTraitementsQuiSuiventUnMaillageSontAppliques)
{
  std::string b = Barre("b", 1, 3.);
  b.replace(b.find("8 NOEUDS\n"), 9, "9 NOEUDS\n");
  b.replace(b.find("elements\n"), 9, "9 10 10 10\nelements\n");
  RepertoireTemporaire::Ecrire("a.kor", Barre("a", 1, 0.));
  RepertoireTemporaire::Ecrire("b.kor", b);
  c.Lit("< a.kor\n< b.kor\nsuppression_noeud_non_references_\ndomaine_esclave\n1\nTYPE_DE_CALCUL\n");
  ASSERT_EQ(c.mails->NbMaillage(), 2);
  EXPECT_EQ(c.mails->Nombre_noeud(2), 8);  // the free node is gone
  EXPECT_EQ(c.mails->NbEsclave(), 1);
}

TEST_F(LesMaillagesLecture, DomainesEsclaves)
{
  RepertoireTemporaire::Ecrire("a.kor", Barre("a", 1, 0.));
  RepertoireTemporaire::Ecrire("b.kor", Barre("b", 1, 3.));
  RepertoireTemporaire::Ecrire("c.kor", Barre("c", 1, 6.));
  c.Lit("< a.kor\n< b.kor\n< c.kor\ndomaine_esclave\n2\nTYPE_DE_CALCUL\n");
  EXPECT_EQ(c.mails->NbMaillage(), 3);
  EXPECT_EQ(c.mails->NbEsclave(), 2);
  EXPECT_NE(c.lec->ligne_filtree.find("TYPE_DE_CALCUL"), std::string::npos);
}

TEST(LesMaillagesErreurs, NombreDeDomainesEsclavesHorsDesMaillages)
{
  for (const char* nombre : {"0", "3"})
  {
    Calcul c;
    RepertoireTemporaire::Ecrire("a.kor", Barre("a", 1, 0.));
    RepertoireTemporaire::Ecrire("b.kor", Barre("b", 1, 3.));
    c.Prepare(std::string("< a.kor\n< b.kor\ndomaine_esclave\n") + nombre + "\nTYPE_DE_CALCUL\n");
    KV_EXPECT_EXCEPTION(c.mails->LectureLesMaillages(), UtilLecture::ErrNouvelleDonnee,
                        std::string("\n le nombre de maillage esclave lu : ") + nombre +
                            ", n'est pas acceptable, (nbMaillageTotal = 2 )");
  }
}

TEST(LesMaillagesErreurs, PasDePremierMaillage)
{
  Calcul c;
  c.Prepare("TYPE_DE_CALCUL\n");
  KV_EXPECT_STOP(c.mails->LectureLesMaillages(),
                 " *** erreur dans la lecture du premier maillage \n un premier maillage est obligatoire !!! ");
  EXPECT_EQ(c.mails->NbMaillage(), 0);
}

// A reference naming an entity its mesh lacks ends the reading, whichever mesh it is in
// (each mesh verifies its references after its treatments, the collection all of them
// at the end).
TEST(LesMaillagesErreurs, ReferenceAUneEntiteAbsente)
{
  struct Cas
  {
    const char* lis_a;
    const char* lis_b;
    const char* attendu;
  };
  const Cas cas[] = {
      {"N_trop 2 12\n", "", "N_trop"},
      {"", "F_faces 2 1 3 1\n", "F_faces"},
      {"", "E_loin 1 2 5\n", "E_loin"},
  };
  for (const Cas& k : cas)
  {
    Calcul c;
    RepertoireTemporaire::Ecrire("a.kor", Barre("a", 1, 0.));
    RepertoireTemporaire::Ecrire("b.kor", Barre("b", 2, 3.));
    RepertoireTemporaire::Ecrire("a.lis", std::string(k.lis_a) + "N_bon 1 8\n");
    RepertoireTemporaire::Ecrire("b.lis", std::string(k.lis_b) + "N_bon 1 12\n");
    c.Prepare("< a.kor\n< a.lis\n< b.kor\n< b.lis\nTYPE_DE_CALCUL\n");
    KV_EXPECT_STOP(c.mails->LectureLesMaillages(), k.attendu);
  }
}

TEST(LesMaillagesErreurs, ConstructeursInterdits)
{
  KV_EXPECT_STOP(LesMaillages m, "\n erreur: ce constructeur ne doit pas etre utilise !!\n LesMaillages::LesMaillages()");
  Calcul c;
  c.Prepare("TYPE_DE_CALCUL\n");
  KV_EXPECT_STOP(LesMaillages copie(*c.mails), "\n erreur: pour l'instant ce constructeur ne doit pas etre utilise !!"
                                               "\n LesMaillages::LesMaillages(const LesMaillages& a)");
}

TEST_F(LesMaillagesLecture, AfficheSansIntegraleNiStatistique)
{
  EcritDeux();
  c.Lit(info_deux);
  const std::string s = kvtest::CaptureCout([&] { c.mails->Affiche(); });
  EXPECT_EQ(s.rfind("\n\n --------- CAS des maillages ---------\n\n\nil y a 2 maillages \n *** maillage numero = 1\n", 0), 0u);
  EXPECT_NE(s.find(" *** maillage numero = 2\n"), std::string::npos);
  const std::string fin =
      "\n\n int_vol_mail 0 \n int_vol_temps_mail 0 \n\n statistique_mail 0 \n statistique_temps_mail 0 "
      "\n-------- fin des maillages ------\n";
  ASSERT_GE(s.size(), fin.size());
  EXPECT_EQ(s.substr(s.size() - fin.size()), fin);
}

// ---------------------------------------------------------------- numbering and transfers

class LesMaillagesNumerotation : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    EcritDeux();
    c.Lit(info_deux);
  }
  LesMaillages& M() { return *c.mails; }
  Noeud& N(int m, int n) { return M().Noeud_LesMaille(m, n); }
  // Every (mesh, node, kind) numbered in case nb appears once, at the position the node
  // gives, and positions follow meshes, then nodes, then the order of each node's table.
  void VerifieCoherence(const Nb_assemb& nb, int attendu)
  {
    EXPECT_EQ(M().NbTotalDdlActifs(), attendu);
    std::set<std::tuple<int, int, int>> vus;
    int dernier_noeud = 0, dernier_mail = 0;
    for (int p = 1; p <= attendu; ++p)
    {
      int nn = 0, nm = 0;
      const Ddl d = M().NoeudIndice(p, nn, nm, nb);
      EXPECT_TRUE(vus.insert({nm, nn, d.Id_nom()}).second) << p;
      EXPECT_EQ(N(nm, nn).Pointeur_assemblage(d.Id_nom(), nb.n), p);
      EXPECT_TRUE(nm > dernier_mail || (nm == dernier_mail && nn >= dernier_noeud)) << p;
      dernier_mail = nm;
      dernier_noeud = nn;
    }
  }
  Calcul c;
};

TEST_F(LesMaillagesNumerotation, ChaqueInconnueActiveUnePositionLesAutresAucune)
{
  EXPECT_EQ(M().Nb_total_en_cours_de_cas_Assemblage(), 0);
  const Nb_assemb nb = M().InitNouveauCasAssemblage(1);
  EXPECT_EQ(nb.n, 1);
  M().MiseAJourPointeurAssemblage(nb);
  EXPECT_EQ(M().NbTotalDdlActifs(), 60);
  EXPECT_EQ(N(1, 1).PosiAssemb(1), 0);
  EXPECT_EQ(N(1, 2).PosiAssemb(1), 3);
  EXPECT_EQ(N(2, 1).PosiAssemb(1), 24);
  EXPECT_EQ(N(2, 1).Pointeur_assemblage(X2, 1), 26);
  int nn = 0, nm = 0;
  double v0 = 0.;
  const Ddl d = M().NoeudIndice(28, nn, nm, v0, nb);
  EXPECT_EQ(nn, 2);
  EXPECT_EQ(nm, 2);
  EXPECT_EQ(d.Id_nom(), X1);
  EXPECT_DOUBLE_EQ(v0, 6.);
  EXPECT_EQ(d.Valeur(), N(2, 2).Valeur_t(X1));
  VerifieCoherence(nb, 60);

  // Blocking a degree of freedom keeps its position: the condition is imposed later on the
  // assembled system.
  const std::string barre = "barre";
  const auto& bloques = dynamic_cast<const ReferenceNE&>(c.refs.Trouve("N_x0", &barre));
  for (int k = 1; k <= bloques.Taille(); ++k)
    N(2, bloques.Numero(k)).Change_fixe(X2, true);
  M().MiseAJourPointeurAssemblage(nb);
  VerifieCoherence(nb, 60);
  EXPECT_EQ(N(2, 1).Pointeur_assemblage(X2, 1), 26);

  // Out of service, or a datum rather than an unknown: no position, the next ones move down.
  N(1, 2).Met_hors_service(X3);
  N(1, 3).ChangeVariable_a_Donnee(Tableau<Enum_ddl>(1, X1));
  M().MiseAJourPointeurAssemblage(nb);
  VerifieCoherence(nb, 58);
  EXPECT_EQ(N(1, 2).Pointeur_assemblage(X3, 1), -1);
  EXPECT_EQ(N(1, 3).Pointeur_assemblage(X1, 1), -1);
  EXPECT_EQ(N(1, 3).PosiAssemb(1), 5);
  EXPECT_EQ(N(1, 3).Pointeur_assemblage(X2, 1), 6);
  EXPECT_EQ(N(2, 1).Pointeur_assemblage(X2, 1), 24);
}

TEST_F(LesMaillagesNumerotation, LargeurDeBandeLaPlusGrandeDesMaillages)
{
  const Nb_assemb nb = M().InitNouveauCasAssemblage(1);
  M().MiseAJourPointeurAssemblage(nb);
  // cube: one hexahedron, nodes 1 and 8 seven nodes apart: 7 * 3 + 3 = 24.
  // barre: nodes 1 and 11 of the first hexahedron ten nodes apart: 10 * 3 + 3 = 33.
  int demi = 0, total = 0;
  M().Largeur_Bande(demi, total, nb);
  EXPECT_EQ(demi, 33);
  EXPECT_EQ(total, 65);
}

TEST_F(LesMaillagesNumerotation, EcartsDesNoeudsSurTousLesMaillages)
{
  // Unit hexahedra: two nodes of one element are at least 1 apart in some component.
  EXPECT_DOUBLE_EQ(M().Min_dist2Noeud_des_elements(TEMPS_0), 1.);
  // Nodes without coordinates at t+dt have moved by nothing.
  EXPECT_EQ(M().Max_var_dep_t_a_tdt(), 0.);
}

TEST_F(LesMaillagesNumerotation, CasDAssemblageSuccessifs)
{
  EXPECT_EQ(M().InitNouveauCasAssemblage(1).n, 1);
  EXPECT_EQ(M().InitNouveauCasAssemblage(2).n, 2);
  EXPECT_EQ(M().Nb_total_en_cours_de_cas_Assemblage(), 3);
  // Each case keeps its own numbering.
  M().MiseAJourPointeurAssemblage(Nb_assemb(1));
  M().Inactive_un_type_ddl_particulier(X1);
  M().Active_un_ddl_particulier(X3);
  M().MiseAJourPointeurAssemblage(Nb_assemb(3));
  EXPECT_EQ(N(2, 1).PosiAssemb(1), 24);
  EXPECT_EQ(N(2, 1).PosiAssemb(3), 8);
  EXPECT_EQ(N(2, 1).Pointeur_assemblage(X3, 3), 9);
  EXPECT_EQ(N(2, 1).Pointeur_assemblage(X3, 1), 27);
  KV_EXPECT_STOP(M().InitNouveauCasAssemblage(0), "\n erreur, le nombre de nouveau cas d'assemblage demandé est nul !!");
}

TEST_F(LesMaillagesNumerotation, ActivationDesFamillesEtComptes)
{
  struct Cas
  {
    const char* nom;
    std::function<void(LesMaillages&)> action;
    int actifs, actifs_x1;
  };
  const Cas cas[] = {
      {"tout hors service", [](LesMaillages& m) { m.Inactive_ddl_et_donnees(); }, 0, 0},
      {"inconnues hors service", [](LesMaillages& m) { m.Inactive_ddl(); }, 0, 0},
      {"famille depuis X2", [](LesMaillages& m) {
         m.Inactive_ddl();
         m.Active_un_type_ddl_particulier(X2);
       }, 60, 60},
      {"X2 seul", [](LesMaillages& m) {
         m.Inactive_ddl();
         m.Active_un_ddl_particulier(X2);
       }, 20, 0},  // X1 itself is out of service
      {"famille hors service par une liste", [](LesMaillages& m) {
         m.Inactive_un_type_ddl_particulier(std::list<Enum_ddl>{X3});
       }, 0, 0},
      {"X3 seul hors service", [](LesMaillages& m) { m.Inactive_un_ddl_particulier(X3); }, 40, 60},
      {"TEMP absent: rien ne change", [](LesMaillages& m) {
         m.Inactive_un_type_ddl_particulier(Tableau<Enum_ddl>(1, TEMP));
       }, 60, 60},
  };
  for (const Cas& k : cas)
  {
    M().Active_un_type_ddl_particulier(X1);
    k.action(M());
    EXPECT_EQ(M().NbTotalDdlActifs(), k.actifs) << k.nom;
    EXPECT_EQ(M().NbTotalDdlActifs(X1), k.actifs_x1) << k.nom;
  }
  // Hexahedra of 8 points: every element counts them for the positions.
  EXPECT_EQ(M().NbTotalPtInteg(X1), 3 * M().Element_LesMaille(1, 1).NbPtInteg(X1));
}

TEST_F(LesMaillagesNumerotation, TableDeConnexion)
{
  const Nb_assemb nb = M().InitNouveauCasAssemblage(1);
  N(2, 2).Met_hors_service(X2);
  M().MiseAJourPointeurAssemblage(nb);
  Tableau<Tableau<int> > tab;
  M().Table_connexion(tab, nb);
  ASSERT_EQ(tab.Taille(), 3);
  // Row 2 is element 1 of mesh 2: nodes 1 2 5 4 7 8 11 10 of the bar.
  const Tableau<int>& l = tab(2);
  ASSERT_EQ(l.Taille(), 24);
  EXPECT_EQ(l(1), 25);
  EXPECT_EQ(l(3), 27);
  EXPECT_EQ(l(4), 28);  // node 2, X1
  EXPECT_EQ(l(5), 0);   // node 2, X2 out of service: no position
  EXPECT_EQ(l(6), 29);  // node 2, X3
  Element& e = M().Element_LesMaille(2, 1);
  for (int j = 1; j <= 8; ++j)
    EXPECT_EQ(l(3 * j - 2), e.Tab_noeud()(j)->Pointeur_assemblage(X1, 1)) << j;
}

// Values at t+dt of every numbered unknown, distinct per position.
Vecteur Essai(int n, double decalage)
{
  Vecteur v(n);
  for (int p = 1; p <= n; ++p)
    v(p) = decalage + 0.1 * p + 1. / (p + 2.);
  return v;
}

TEST_F(LesMaillagesNumerotation, VecteurGlobalEnvoyeAuxNoeudsEtRecupereInchange)
{
  M().Travail_tdt();
  const Nb_assemb nb = M().InitNouveauCasAssemblage(1);
  M().MiseAJourPointeurAssemblage(nb);
  const int n = M().NbTotalDdlActifs();
  const Vecteur v = Essai(n, 3.);

  // Through the reverse table.
  Vecteur w(v);
  M().ChangeDdla_tdt(w, nb);
  int nn = 0, nm = 0;
  EXPECT_EQ(M().NoeudIndice(28, nn, nm, nb).Valeur(), v(28));
  Vecteur retour(n);
  M().RecupDepde_tatdt(retour, nb);
  for (int p = 1; p <= n; ++p)
  {
    const Ddl d = M().NoeudIndice(p, nn, nm, nb);
    EXPECT_EQ(N(nm, nn).Valeur_tdt(d.Id_nom()), v(p)) << p;
    EXPECT_EQ(retour(p), v(p) - N(nm, nn).Valeur_t(d.Id_nom())) << p;
  }

  // Through the start positions of the nodes, at every time level.
  for (Enum_dure temps : {TEMPS_0, TEMPS_t, TEMPS_tdt})
  {
    const Vecteur u = Essai(n, 10. * temps);
    M().Vect_glob_vers_local(temps, X1, u, X1, nb);
    Vecteur lu(n);
    M().Vect_loc_vers_glob(temps, X1, lu, X1, nb);
    for (int p = 1; p <= n; ++p)
      EXPECT_EQ(lu(p), u(p)) << Nom_dure(temps) << " " << p;
  }
  EXPECT_EQ(N(2, 1).Valeur_0(X2), Essai(n, 0.)(26));
  EXPECT_EQ(N(2, 1).Valeur_t(X3), Essai(n, 10.)(27));

  // Several pairs counted from one start, and the scalar form.
  const Vecteur u = Essai(n, 7.);
  M().Vect_glob_vers_local(TEMPS_t, Tableau<Enum_ddl>(1, X1), u, Tableau<Enum_ddl>(1, X1), nb);
  Vecteur lu(n);
  M().Vect_loc_vers_glob(TEMPS_t, Tableau<Enum_ddl>(1, X1), lu, Tableau<Enum_ddl>(1, X1), nb);
  for (int p = 1; p <= n; ++p)
    EXPECT_EQ(lu(p), u(p)) << p;
  Vecteur s(n);
  M().Scalaire_loc_vers_glob(TEMPS_t, X1, s, X2, nb);
  EXPECT_EQ(s(25), u(26));  // node 1 of mesh 2: X2 at its first position
  EXPECT_EQ(s(26), 0.);
}

TEST_F(LesMaillagesNumerotation, IncrementsParLaTableInverse)
{
  M().Travail_tdt();
  const Nb_assemb nb = M().InitNouveauCasAssemblage(1);
  M().MiseAJourPointeurAssemblage(nb);
  const int n = M().NbTotalDdlActifs();
  Vecteur v = Essai(n, 0.);
  M().PlusDelta_tdt(v, nb);
  Vecteur d(n);
  M().RecupDepde_tatdt(d, nb);
  for (int p = 1; p <= n; ++p)
    EXPECT_NEAR(d(p), v(p), 1e-14) << p;
  M().TdtversT();
  M().RecupDepde_tatdt(d, nb);
  for (int p = 1; p <= n; ++p)
    EXPECT_EQ(d(p), 0.) << p;
  const double x_t = N(1, 2).Valeur_t(X1);
  M().PlusDelta_t(v, nb);
  EXPECT_EQ(N(1, 2).Valeur_t(X1), x_t + v(4));
}

TEST_F(LesMaillagesNumerotation, CommitEtRetourRestituentExactementLesValeursEnT)
{
  M().Travail_tdt();
  const Nb_assemb nb = M().InitNouveauCasAssemblage(1);
  M().MiseAJourPointeurAssemblage(nb);
  const int n = M().NbTotalDdlActifs();
  const Vecteur essai = Essai(n, 1.);
  Vecteur v(essai);
  M().ChangeDdla_tdt(v, nb);
  M().TdtversT();
  int nn = 0, nm = 0;
  for (int p = 1; p <= n; ++p)
  {
    const Ddl d = M().NoeudIndice(p, nn, nm, nb);
    EXPECT_EQ(N(nm, nn).Valeur_t(d.Id_nom()), essai(p)) << p;
  }
  // A failed step: values at t+dt change, the roll-back puts the values at t back.
  Vecteur autre = Essai(n, -4.);
  M().ChangeDdla_tdt(autre, nb);
  M().TversTdt();
  for (int p = 1; p <= n; ++p)
  {
    const Ddl d = M().NoeudIndice(p, nn, nm, nb);
    EXPECT_EQ(N(nm, nn).Valeur_tdt(d.Id_nom()), essai(p)) << p;
    EXPECT_EQ(N(nm, nn).Valeur_t(d.Id_nom()), essai(p)) << p;
  }
  // Without values at t+dt the reverse table reads the value at t.
  M().Travail_t(2);
  EXPECT_FALSE(N(2, 1).Tdt());
  EXPECT_TRUE(N(1, 1).Tdt());
  EXPECT_EQ(M().NoeudIndice(26, nn, nm, nb).Valeur(), essai(26));
}

TEST_F(LesMaillagesNumerotation, LEpaisseurSuitLaFamilleDesPositions)
{
  // The cube's nodes carry a thickness as an unknown (2D shells in a real calculation).
  for (int j = 1; j <= 8; ++j)
  {
    Ddl e(EPAIS, 0.5, LIBRE);
    N(1, j).PlusDdl(e);
  }
  M().Inactive_un_type_ddl_particulier(X3);
  EXPECT_FALSE(N(1, 1).En_service(EPAIS));
  EXPECT_EQ(M().NbTotalDdlActifs(), 0);
  M().Active_un_type_ddl_particulier(X2);
  EXPECT_TRUE(N(1, 1).En_service(EPAIS));
  EXPECT_EQ(M().NbTotalDdlActifs(), 8 * 4 + 12 * 3);
  const Nb_assemb nb = M().InitNouveauCasAssemblage(1);
  M().MiseAJourPointeurAssemblage(nb);
  EXPECT_EQ(N(1, 2).Pointeur_assemblage(EPAIS, 1), 8);
  const Vecteur u = Essai(68, 2.);
  M().Vect_glob_vers_local(TEMPS_t, X1, u, X1, nb);
  EXPECT_EQ(N(1, 2).Valeur_t(EPAIS), u(8));
  EXPECT_EQ(N(1, 2).Valeur_t(X3), u(7));
  EXPECT_EQ(N(2, 1).Valeur_t(X1), u(33));
  Vecteur lu(68);
  M().Vect_loc_vers_glob(TEMPS_t, X1, lu, X1, nb);
  for (int p = 1; p <= 68; ++p)
    EXPECT_EQ(lu(p), u(p)) << p;
  // A family other than the positions leaves the thickness alone; a node whose X1 is out
  // of service is skipped even though it carries the velocities.
  for (int j = 1; j <= 8; ++j)
  {
    Ddl vit(V1, 0., HSLIBRE);
    N(1, j).PlusDdl(vit);
  }
  N(1, 1).Met_hors_service(X1);
  const Vecteur vitesses = Essai(68, 9.);
  M().Vect_glob_vers_local(TEMPS_t, X1, vitesses, V1, nb);
  EXPECT_EQ(N(1, 1).Valeur_t(V1), 0.);
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(N(1, 2).Valeur_t(static_cast<Enum_ddl>(V1 + k - 1)), vitesses(4 + k)) << k;
  EXPECT_EQ(N(1, 2).Valeur_t(EPAIS), u(8));
}

TEST_F(LesMaillagesNumerotation, ScalairesEtendusEtGrandeursTypeesAuxNoeuds)
{
  const Nb_assemb nb = M().InitNouveauCasAssemblage(1);
  M().MiseAJourPointeurAssemblage(nb);
  const Vecteur u = Essai(60, 5.);

  // An extended degree of freedom carried by the bar's nodes only.
  const Ddl_enum_etendu def_eq("def_equivalente");
  for (int j = 1; j <= 12; ++j)
    N(2, j).AjoutUnDdl_etendu(def_eq);
  Vecteur v(u);
  M().Scalaire_glob_vers_local(X1, v, def_eq, nb);
  EXPECT_EQ(N(2, 3).DdlEtendue(def_eq).ConstValeur(), u(31));
  EXPECT_EQ(N(2, 3).DdlEtendue_update(def_eq), 1);
  Vecteur lu(60);
  M().Scalaire_loc_vers_glob(X1, lu, def_eq, nb);
  for (int p = 1; p <= 60; ++p)
    EXPECT_EQ(lu(p), (p > 24 && p % 3 == 1) ? u(p) : 0.) << p;
  M().Force_Ddl_etendu_aux_noeuds_a_zero(Tableau<Ddl_enum_etendu>(1, def_eq));
  EXPECT_EQ(N(2, 3).DdlEtendue(def_eq).ConstValeur(), 0.);

  // A point-valued typed quantity at every node, component k at position k of the node.
  const TypeQuelconque flux(FLUXD, X1, Grandeur_coordonnee(Coordonnee(3)));
  for (int m = 1; m <= 2; ++m)
    for (int j = 1; j <= M().Nombre_noeud(m); ++j)
      N(m, j).AjoutUnTypeQuelconque(flux);
  M().Quelconque_glob_vers_local(X1, v, flux, nb);
  const TypeQuelconque& q = N(2, 2).Grandeur_quelconque(flux.EnuTypeQuelconque());
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(q.GrandeurNumOrdre(k), u(27 + k)) << k;
  Vecteur retour(60);
  M().Quelconque_loc_vers_glob(X1, retour, flux, nb);
  for (int p = 1; p <= 60; ++p)
    EXPECT_EQ(retour(p), u(p)) << p;

  // Only point values are handled.
  const TypeQuelconque mises(CONTRAINTE_MISES, X1, Grandeur_scalaire_double(0.));
  N(1, 4).AjoutUnTypeQuelconque(mises);
  KV_EXPECT_STOP(M().Quelconque_glob_vers_local(X1, v, mises, nb),
                 "\n ** erreur, pour l'instant le transfert vers les noeuds de " +
                     mises.EnuTypeQuelconque().NomPlein() + " n'est pas implante ... le demander !! " +
                     "\n LesMaillages::Quelconque_glob_vers_local(...\n");
}

TEST_F(LesMaillagesNumerotation, ContraintesEtErreurAuxNoeudsParLesElements)
{
  M().Plus_ddl_Sigma();
  M().Plus_ddl_Erreur();
  EXPECT_TRUE(N(2, 12).Existe_ici(SIG11));
  EXPECT_TRUE(N(1, 1).Existe_ici(ERREUR));
  M().Inactive_ddl_Sigma();
  M().Inactive_ddl_Erreur();
  EXPECT_EQ(M().NbTotalDdlActifs(), 60);
  M().Inactive_ddl_primaire();
  EXPECT_EQ(M().NbTotalDdlActifs(), 0);
  M().Active_premier_ddl_Sigma();
  EXPECT_EQ(M().NbTotalDdlActifs(), 20);
  M().Active_ddl_Sigma();
  EXPECT_EQ(M().NbTotalDdlActifs(), 20 * 6);
  M().Active_ddl_Erreur();
  M().Active_ddl_primaire();
  EXPECT_EQ(M().NbTotalDdlActifs(), 20 * (6 + 1 + 3));
  // A case of the stresses alone, as the smoothing to the nodes numbers them.
  M().Inactive_ddl();
  M().Active_un_type_ddl_particulier(SIG22);  // the stresses act through SIG11 only
  EXPECT_EQ(M().NbTotalDdlActifs(), 20);
}

TEST_F(LesMaillagesNumerotation, RemiseAZeroEtValeursEnTPlusDt)
{
  M().Travail_tdt();
  const Nb_assemb nb = M().InitNouveauCasAssemblage(1);
  M().MiseAJourPointeurAssemblage(nb);
  Vecteur v = Essai(60, 1.);
  M().ChangeDdla_tdt(v, nb);
  M().TdtversT();
  M().Travail_t();
  EXPECT_FALSE(N(1, 1).Tdt());
  // Back to the initial coordinates, values at t+dt prepared again.
  M().ZeroDdl(true, true);
  EXPECT_TRUE(N(2, 2).Tdt());
  EXPECT_EQ(N(2, 2).Valeur_t(X1), 6.);
  EXPECT_EQ(N(2, 2).Valeur_tdt(X1), 6.);

  // Forced values over every mesh: one kind, or its family.
  M().Force_Ddl_aux_noeuds_a_une_valeur(X1, 0.25, TEMPS_tdt, false);
  EXPECT_EQ(N(1, 8).Valeur_tdt(X1), 0.25);
  EXPECT_EQ(N(2, 12).Valeur_tdt(X1), 0.25);
  EXPECT_EQ(N(2, 12).Valeur_tdt(X2), 1.);
  M().Force_Ddl_aux_noeuds_a_une_valeur(X1, -2., TEMPS_t, true);
  EXPECT_EQ(N(2, 12).Valeur_t(X3), -2.);
  EXPECT_EQ(N(2, 12).Valeur_tdt(X1), 0.25);
  M().Init_Xi_t_et_tdt_de_0();
  for (int k = 1; k <= 3; ++k)
  {
    EXPECT_EQ(N(2, 12).Valeur_t(static_cast<Enum_ddl>(k)), N(2, 12).Coord0()(k)) << k;
    EXPECT_EQ(N(2, 12).Valeur_tdt(static_cast<Enum_ddl>(k)), N(2, 12).Coord0()(k)) << k;
  }
}

TEST_F(LesMaillagesNumerotation, ErreursDesTransferts)
{
  const Nb_assemb nb = M().InitNouveauCasAssemblage(1);
  M().MiseAJourPointeurAssemblage(nb);
  Vecteur v(60);
  KV_EXPECT_STOP(M().Vect_loc_vers_glob(static_cast<Enum_dure>(7), X1, v, X1, nb),
                 "\nErreur : valeur incorrecte du type Enum_dure !\nLesMaillages::Vect_loc_vers_glob(Enum_dure... \n");
  KV_EXPECT_STOP(M().Vect_glob_vers_local(TEMPS_t, Tableau<Enum_ddl>(2, X1), v, Tableau<Enum_ddl>(1, X1), nb),
                 "\n *** erreur , la dimension: 2 du tableau Tableau <Enum_ddl> tab_enum_actif est differente  de la "
                 "taille: 1 du tableau Tableau <Enum_ddl> tab_enum_ddl \n LesMaillages::Vect_glob_vers_local( ...\n");
}

TEST_F(LesMaillagesNumerotation, NumerotationSurUneTableDeNoeudsPuisNumerosFinaux)
{
  const Nb_assemb nb = M().InitNouveauCasAssemblage(1);
  // As a global renumbering does: every node gets its place in one table of all nodes as
  // a temporary number, the case is numbered in that table's order, then the nodes get
  // their final numbers and the reverse table follows them.
  Tableau<Noeud*> global(20);
  for (int j = 1; j <= 8; ++j)
    global(j) = &N(1, j);
  for (int j = 1; j <= 12; ++j)
    global(8 + j) = &N(2, j);
  std::swap(global(1), global(2));  // node 2 of the cube comes first
  for (int g = 1; g <= 20; ++g)
    global(g)->Change_num_noeud(g);
  M().MiseAJourPointeurAssemblage_interne(nb, global, false);
  int nn = 0, nm = 0;
  M().NoeudIndice(4, nn, nm, nb);
  EXPECT_EQ(nn, 2);
  EXPECT_EQ(nm, 1);
  // The check refuses entries beyond the nodes of their mesh (temporary numbers 9..20).
  KV_EXPECT_STOP(M().MiseAJourPointeurAssemblage_interne(nb, global, true),
                 "\n erreur !! LesMaillages::MiseAJourPointeurAssemblage_interne  le tableau t_i_n est incorrecte "
                 "-> il y aura des problemes d'assemblage \n cas d'assemblage nb= 1, ddl nb_global= 37 ");

  // Final numbers: the cube keeps its own, the bar's nodes are numbered 12 down to 1.
  for (int j = 1; j <= 8; ++j)
    N(1, j).Change_num_noeud(j);
  for (int j = 1; j <= 12; ++j)
    N(2, j).Change_num_noeud(13 - j);
  M().MiseAJourTableau_t_i_n(nb, global);
  M().NoeudIndice(1, nn, nm, nb);
  EXPECT_EQ(nn, 2);  // the cube's node 2, numbered first
  M().NoeudIndice(4, nn, nm, nb);
  EXPECT_EQ(nn, 1);
  M().NoeudIndice(25, nn, nm, nb);
  EXPECT_EQ(nm, 2);
  EXPECT_EQ(nn, 12);
  M().NoeudIndice(60, nn, nm, nb);
  EXPECT_EQ(nn, 1);

  // A final number beyond its mesh is refused.
  for (int g = 1; g <= 20; ++g)
    global(g)->Change_num_noeud(g);
  M().MiseAJourPointeurAssemblage_interne(nb, global, false);
  for (int j = 1; j <= 8; ++j)
    N(1, j).Change_num_noeud(j);
  for (int j = 1; j <= 12; ++j)
    N(2, j).Change_num_noeud(j + 1);
  KV_EXPECT_STOP(M().MiseAJourTableau_t_i_n(nb, global),
                 "\n erreur** LesMaillages::MiseAJourTableau_t_i_n  le tableau t_i_n est incorrecte ");
}

}  // namespace
