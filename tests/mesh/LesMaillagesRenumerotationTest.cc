// Renumbering of the nodes of all meshes together, with linear conditions tying meshes,
// and of each mesh on its own; the reader's global renumbering.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <random>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "MaillageKor.h"
#include "RepertoireTemporaire.h"
#include "nodes/Condilineaire.h"
#include "containers/Basiques.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "geometry/Coordonnee.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceNE.h"

namespace {

// A bar of n unit hexahedra along x from x0 whose nodes are numbered badly: the grid
// node g (numbered x first) gets the number 1 + (g - 1) * pas mod nb_noeud. kor: its .kor
// text; lis: the reference "N_bout" of its four nodes at x = 6.
struct BarreMalNumerotee
{
  std::string kor, lis;
  BarreMalNumerotee(const std::string& nom, int n, double x0, int pas)
  {
    const kvtest::Grille g = kvtest::GrilleHexa(n, 1, 1, x0);
    const int nb = static_cast<int>(g.x.size());
    auto nv = [&](int i) { return 1 + ((i - 1) * pas) % nb; };
    std::vector<kvtest::Point3> x(g.x.size());
    for (int i = 1; i <= nb; ++i)
      x[static_cast<std::size_t>(nv(i)) - 1] = g.x[static_cast<std::size_t>(i) - 1];
    std::vector<kvtest::ElementKor> e = g.e;
    for (kvtest::ElementKor& el : e)
      for (int& k : el.noeuds)
        k = nv(k);
    kor = kvtest::Kor(nom, x, e);
    std::ostringstream s;
    s << "N_bout";
    for (int i = 1; i <= nb; ++i)
      if (g.x[static_cast<std::size_t>(i) - 1][0] == 6.)
        s << " " << nv(i);
    s << "\n";
    lis = s.str();
  }
};

// The collection of a command file, with what it needs around it.
struct CalculRenum
{
  ParaGlob para{3};
  // The program builds a prototype of the kind before any mesh.
  std::unique_ptr<Element> prototype{Element::Choix_element(0, 0, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "")};
  RepertoireTemporaire rep;
  LesReferences refs;
  std::unique_ptr<UtilLecture> lec;
  std::unique_ptr<LesMaillages> mails;

  // Two bars of 6 hexahedra badly numbered, end to end at x = 6 (each with its own nodes
  // there), "N_bout" naming the nodes at x = 6 of each; apres: records after the meshes.
  // Returns what the reading printed.
  std::string Lit(const std::string& apres = "")
  {
    const BarreMalNumerotee a("a", 6, 0., 11), b("b", 6, 6., 5);
    RepertoireTemporaire::Ecrire("a.kor", a.kor);
    RepertoireTemporaire::Ecrire("a.lis", a.lis);
    RepertoireTemporaire::Ecrire("b.kor", b.kor);
    RepertoireTemporaire::Ecrire("b.lis", b.lis);
    RepertoireTemporaire::Ecrire("calc.info", "< a.kor\n< a.lis\n< b.kor\n< b.lis\n" + apres + "TYPE_DE_CALCUL\n");
    lec = Lecteur("calc");
    {
      kvtest::CoutCapture capture;
      lec->OuvrirFichier();
    }
    lec->NouvelleDonnee();
    mails = std::make_unique<LesMaillages>(lec.get(), &para, &refs);
    const std::string sortie = kvtest::CaptureCout([&] { mails->LectureLesMaillages(); });
    return sortie;
  }
  LesMaillages& M() { return *mails; }
  Noeud& N(int m, int k) { return mails->Noeud_LesMaille(m, k); }
  // The node of mesh m at (x, y, z).
  Noeud& En(int m, double x, double y, double z)
  {
    for (int k = 1; k <= mails->Nombre_noeud(m); ++k)
    {
      const Coordonnee c = N(m, k).Coord0();
      if (c(1) == x && c(2) == y && c(3) == z)
        return N(m, k);
    }
    ADD_FAILURE() << "no node at " << x << " " << y << " " << z;
    return N(m, 1);
  }
  // Node table of mesh m.
  std::vector<Noeud*> Table(int m)
  {
    std::vector<Noeud*> v;
    for (int k = 1; k <= mails->Nombre_noeud(m); ++k)
      v.push_back(&N(m, k));
    return v;
  }
  // Nodes named by N_bout of mesh m.
  std::set<Noeud*> Bout(int m)
  {
    const auto& r = static_cast<const ReferenceNE&>(refs.Trouve("N_bout", m));
    std::set<Noeud*> s;
    for (int k = 1; k <= r.Taille(); ++k)
      s.insert(&N(m, r.Numero(k)));
    return s;
  }
  // Each mesh: node k holds number k; each element's nodes are the mesh's own objects.
  void VerifieNumerosLocaux()
  {
    for (int m = 1; m <= M().NbMaillage(); ++m)
    {
      for (int k = 1; k <= M().Nombre_noeud(m); ++k)
        EXPECT_EQ(N(m, k).Num_noeud(), k) << m;
      for (int e = 1; e <= M().Nombre_element(m); ++e)
      {
        const Tableau<Noeud*>& t = M().Element_LesMaille(m, e).Tab_noeud_const();
        for (int j = 1; j <= t.Taille(); ++j)
          EXPECT_EQ(t(j), &N(m, t(j)->Num_noeud()));
      }
    }
  }
  // Every position of case nb names one (mesh, node, kind), which points back to it.
  void VerifiePositions(const Nb_assemb& nb)
  {
    std::set<std::tuple<int, int, int> > vus;
    const int total = M().NbTotalDdlActifs();
    EXPECT_EQ(total, 2 * 28 * 3);
    for (int p = 1; p <= total; ++p)
    {
      int nn = 0, nm = 0;
      const Ddl d = M().NoeudIndice(p, nn, nm, nb);
      ASSERT_GE(nn, 1);
      ASSERT_LE(nn, M().Nombre_noeud(nm));
      EXPECT_TRUE(vus.insert({nm, nn, d.Id_nom()}).second) << p;
      EXPECT_EQ(N(nm, nn).Pointeur_assemblage(d.Id_nom(), nb.n), p);
    }
  }
  // Half band width of case nb over the meshes (numbered first).
  int Demi(const Nb_assemb& nb)
  {
    int demi = 0, total = 0;
    M().Largeur_Bande(demi, total, nb);
    return demi;
  }
};

// The linear condition tying the two bars at (6, 0, 0): one coupling of the two nodes.
Tableau<Tableau<Condilineaire> > Liaison(CalculRenum& c)
{
  Tableau<Enum_ddl> t_enu(2, X1);
  Tableau<Noeud*> t_noeud(2);
  t_noeud(1) = &c.En(1, 6., 0., 0.);
  t_noeud(2) = &c.En(2, 6., 0., 0.);
  return Tableau<Tableau<Condilineaire> >(1, Tableau<Condilineaire>(1, Condilineaire(t_enu, t_noeud)));
}

TEST(LesMaillagesRenumerotation, LaLectureRenumeroteTousLesMaillagesEtReduitLaLargeurDeBande)
{
  int demi_avant = 0;
  {
    CalculRenum c;
    c.Lit();
    const Nb_assemb nb = c.M().InitNouveauCasAssemblage(1);
    c.M().MiseAJourPointeurAssemblage(nb);
    demi_avant = c.Demi(nb);
  }
  CalculRenum c;
  const std::string sortie = c.Lit("renumerotation_tous_maillages_\ndomaine_esclave\n1\n");
  EXPECT_NE(sortie.find("\n pour l'ensemble des conditions linaires: la 1/2 largeur de bande en noeud, finale est 0"),
            std::string::npos)
      << sortie;
  EXPECT_EQ(c.M().NbEsclave(), 1);  // the reader went on after the keyword
  c.VerifieNumerosLocaux();
  // The references follow the nodes.
  for (int m = 1; m <= 2; ++m)
  {
    ASSERT_EQ(c.Bout(m).size(), 4u);
    for (Noeud* n : c.Bout(m))
      EXPECT_EQ(n->Coord0()(1), 6.);
  }
  const Nb_assemb nb = c.M().InitNouveauCasAssemblage(1);
  c.M().MiseAJourPointeurAssemblage(nb);
  const int demi_apres = c.Demi(nb);
  EXPECT_LT(demi_apres, demi_avant);
}

TEST(LesMaillagesRenumerotation, AvecUnCasEtLesNumerosGardesSeulesLesPositionsSuivent)
{
  CalculRenum c;
  c.Lit();
  const Tableau<Tableau<Condilineaire> > cond = Liaison(c);
  const Condilineaire& liaison = cond(1)(1);
  const Nb_assemb nb = c.M().InitNouveauCasAssemblage(1);
  c.M().MiseAJourPointeurAssemblage(nb);
  int demi_avant = 0, total_avant = 0;
  c.M().Largeur_Bande(demi_avant, total_avant, nb);
  liaison.Largeur_Bande(demi_avant, total_avant, nb);
  const std::vector<Noeud*> t1 = c.Table(1), t2 = c.Table(2);
  const std::set<Noeud*> bout1 = c.Bout(1), bout2 = c.Bout(2);

  TroisEntiers res;
  bool adopte = false;
  kvtest::CaptureCout([&] { adopte = c.M().Renumerotation(c.refs, cond, res, &nb, true); });
  ASSERT_TRUE(adopte);
  // The boundaries were built for the start search and stay.
  ASSERT_EQ(c.M().ListFrontiere().Taille(), 2);
  EXPECT_FALSE(c.M().ListFrontiere()(2)->empty());
  EXPECT_FALSE(c.M().CreeElemFront());
  // Numbers, tables and references unchanged.
  EXPECT_EQ(c.Table(1), t1);
  EXPECT_EQ(c.Table(2), t2);
  c.VerifieNumerosLocaux();
  EXPECT_EQ(c.Bout(1), bout1);
  EXPECT_EQ(c.Bout(2), bout2);
  // The positions follow the new order; the reverse table names the nodes by their numbers.
  c.VerifiePositions(nb);
  EXPECT_NE(c.N(1, 1).PosiAssemb(1), 0);
  // The result: band widths of meshes and condition with the new positions.
  int hm = 0, tm = 0;
  c.M().Largeur_Bande(hm, tm, nb);
  int demi = 0, total = 0;
  liaison.Largeur_Bande(demi, total, nb);
  EXPECT_EQ(res.trois, hm);
  EXPECT_EQ(res.deux, std::max(demi, hm));
  EXPECT_EQ(res.un, std::max(total, tm));
  EXPECT_LT(res.deux, demi_avant);
  // The condition still holds the same nodes; its positions are those of the new order.
  EXPECT_EQ(liaison.TabNoeud()(1), &c.En(1, 6., 0., 0.));
  EXPECT_EQ(liaison.TabNoeud()(2), &c.En(2, 6., 0., 0.));
  Condilineaire copie(liaison);
  copie.Change_taille(2);
  copie.ConditionPourPointeursAssemblage(nb);
  EXPECT_EQ(copie.Pt_t()(1), liaison.TabNoeud()(1)->Pointeur_assemblage(X1, 1));
  EXPECT_EQ(copie.Pt_t()(2), liaison.TabNoeud()(2)->Pointeur_assemblage(X1, 1));
  // Tied nodes are neighbours in the new order: their positions are within the band.
  EXPECT_LE(std::abs(copie.Pt_t()(1) - copie.Pt_t()(2)), res.deux);
}

TEST(LesMaillagesRenumerotation, AvecUnCasEtDeNouveauxNumerosLaConditionResteCoherente)
{
  CalculRenum c;
  c.Lit();
  const Tableau<Tableau<Condilineaire> > cond = Liaison(c);
  const Condilineaire& liaison = cond(1)(1);
  Noeud* const n1 = &c.En(1, 6., 0., 0.);
  Noeud* const n2 = &c.En(2, 6., 0., 0.);
  const Nb_assemb nb = c.M().InitNouveauCasAssemblage(1);
  c.M().MiseAJourPointeurAssemblage(nb);
  const std::vector<Noeud*> t1 = c.Table(1);
  const std::set<Noeud*> tous1(t1.begin(), t1.end());
  ASSERT_TRUE(c.M().CreeElemFront());  // the start search takes its candidates there
  TroisEntiers res;
  bool adopte = false;
  kvtest::CaptureCout([&] { adopte = c.M().Renumerotation(c.refs, cond, res, &nb, false); });
  ASSERT_TRUE(adopte);
  // The boundaries, built on the former numbers, are dropped; they can be built again.
  EXPECT_EQ(c.M().ListFrontiere().Taille(), 0);
  ASSERT_TRUE(c.M().CreeElemFront());
  EXPECT_FALSE(c.M().ListFrontiere()(1)->empty());
  // Each mesh numbered 1..n with no gap, its table in number order, same node objects.
  c.VerifieNumerosLocaux();
  const std::vector<Noeud*> t1_apres = c.Table(1);
  EXPECT_EQ(std::set<Noeud*>(t1_apres.begin(), t1_apres.end()), tous1);
  for (int m = 1; m <= 2; ++m)
    for (Noeud* n : c.Bout(m))
      EXPECT_EQ(n->Coord0()(1), 6.);
  // The condition holds the same node objects, and its spread is that of their numbers now.
  EXPECT_EQ(liaison.TabNoeud()(1), n1);
  EXPECT_EQ(liaison.TabNoeud()(2), n2);
  EXPECT_EQ(liaison.DiffMaxiNumeroNoeud(), std::abs(n1->Num_noeud() - n2->Num_noeud()));
  // The reverse table holds the final numbers.
  c.VerifiePositions(nb);
  EXPECT_GT(res.un, 0);
  EXPECT_GE(res.deux, res.trois);
}

TEST(LesMaillagesRenumerotation, SansCasLeResultatNEstPasEcrit)
{
  CalculRenum c;
  c.Lit();
  const Tableau<Tableau<Condilineaire> > cond = Liaison(c);
  const std::vector<Noeud*> t1 = c.Table(1), t2 = c.Table(2);
  TroisEntiers res;
  res.un = res.deux = res.trois = 7;
  // Numbers kept without a case: a better order exists, nothing changes.
  bool adopte = false;
  kvtest::CaptureCout([&] { adopte = c.M().Renumerotation(c.refs, cond, res, nullptr, true); });
  EXPECT_TRUE(adopte);
  EXPECT_EQ(c.Table(1), t1);
  EXPECT_EQ(c.Table(2), t2);
  c.VerifieNumerosLocaux();
  // Numbers changed.
  const std::string sortie =
      kvtest::CaptureCout([&] { adopte = c.M().Renumerotation(c.refs, cond, res, nullptr, false); });
  EXPECT_TRUE(adopte);
  EXPECT_NE(c.Table(1), t1);
  c.VerifieNumerosLocaux();
  EXPECT_EQ(res.un, 7);
  EXPECT_EQ(res.deux, 7);
  EXPECT_EQ(res.trois, 7);
  for (const char* texte : {"\n pour l'ensemble des conditions linaires: via une numerotation unique pour tous les "
                            "maillages,  la 1/2 largeur de bande en noeud initiale est ",
                            "\n $$ Premiere etape: optimisation sur l'ensemble des maillages sous forme d'un seul "
                            "groupe $$ \n pour l'ensemble des maillages: 1/2 largeur de bande en noeud,  initiale= "})
    EXPECT_NE(sortie.find(texte), std::string::npos) << sortie;
}

TEST(LesMaillagesRenumerotation, UnNoeudHorsDesElementsLaisseToutEnPlace)
{
  CalculRenum c;
  RepertoireTemporaire::Ecrire("a.kor", kvtest::Kor("a",
                                                     {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1},
                                                      {1, 1, 1}, {0, 1, 1}, {5, 5, 5}},
                                                     {{"HEXAEDRE LINEAIRE", {9, 2, 3, 4, 5, 6, 7, 8}}}));
  RepertoireTemporaire::Ecrire("calc.info", "< a.kor\nTYPE_DE_CALCUL\n");
  c.lec = Lecteur("calc");
  kvtest::CaptureCout([&] { c.lec->OuvrirFichier(); });
  c.lec->NouvelleDonnee();
  c.mails = std::make_unique<LesMaillages>(c.lec.get(), &c.para, &c.refs);
  kvtest::CaptureCout([&] { c.mails->LectureLesMaillages(); });
  const std::vector<Noeud*> t1 = c.Table(1);
  const Nb_assemb nb = c.M().InitNouveauCasAssemblage(1);
  c.M().MiseAJourPointeurAssemblage(nb);
  std::vector<int> positions;
  for (int k = 1; k <= 9; ++k)
    positions.push_back(c.N(1, k).PosiAssemb(1));
  TroisEntiers res;
  bool adopte = true;
  c.para.Change_niveau_impression(3);
  const std::string sortie = kvtest::CaptureCout(
      [&] { adopte = c.M().Renumerotation(c.refs, Tableau<Tableau<Condilineaire> >(), res, &nb, false); });
  c.para.Change_niveau_impression(2);
  EXPECT_FALSE(adopte);
  EXPECT_NE(sortie.find("\n calcul du demarrage infructeux de l'algorithme de Gibbs (voisins, descendance etc.)  "
                        " on conserve l'ancienne renumerotation "),
            std::string::npos)
      << sortie;
  EXPECT_EQ(c.Table(1), t1);
  for (int k = 1; k <= 9; ++k)
    EXPECT_EQ(c.N(1, k).Num_noeud(), k);
  for (int k = 1; k <= 9; ++k)
    EXPECT_EQ(c.N(1, k).PosiAssemb(1), positions[static_cast<std::size_t>(k) - 1]);
  EXPECT_EQ(res.un, 0);
}

// One mesh read alone from its .kor text.
void LitSeul(CalculRenum& c, const std::string& kor)
{
  RepertoireTemporaire::Ecrire("a.kor", kor);
  RepertoireTemporaire::Ecrire("calc.info", "< a.kor\nTYPE_DE_CALCUL\n");
  c.lec = Lecteur("calc");
  kvtest::CaptureCout([&] { c.lec->OuvrirFichier(); });
  c.lec->NouvelleDonnee();
  c.mails = std::make_unique<LesMaillages>(c.lec.get(), &c.para, &c.refs);
  kvtest::CaptureCout([&] { c.mails->LectureLesMaillages(); });
}

TEST(LesMaillagesRenumerotation, UneNumerotationAussiBonneEstInverseeUneMeilleureEstGardee)
{
  // One hexahedron: every numbering has the same width, the reversed order is adopted.
  {
    CalculRenum c;
    const kvtest::Grille g = kvtest::GrilleHexa(1, 1, 1);
    LitSeul(c, kvtest::Kor("a", g.x, g.e));
    TroisEntiers res;
    bool adopte = false;
    kvtest::CaptureCout(
        [&] { adopte = c.M().Renumerotation(c.refs, Tableau<Tableau<Condilineaire> >(), res, nullptr, false); });
    EXPECT_TRUE(adopte);
    c.VerifieNumerosLocaux();
  }
  // A bar of hexahedra numbered slice by slice (a hexahedron within 8 consecutive
  // numbers) is narrower than the level order gives: kept as it is.
  {
    CalculRenum c;
    const int n = 6;
    kvtest::Grille g = kvtest::GrilleHexa(n, 1, 1);
    std::vector<int> nv(g.x.size() + 1);
    for (int k = 0; k <= 1; ++k)
      for (int j = 0; j <= 1; ++j)
        for (int i = 0; i <= n; ++i)
          nv[static_cast<std::size_t>(1 + i + (n + 1) * j + 2 * (n + 1) * k)] = 1 + 4 * i + j + 2 * k;
    std::vector<kvtest::Point3> x(g.x.size());
    for (std::size_t i = 1; i < nv.size(); ++i)
      x[static_cast<std::size_t>(nv[i]) - 1] = g.x[i - 1];
    for (kvtest::ElementKor& el : g.e)
      for (int& k : el.noeuds)
        k = nv[static_cast<std::size_t>(k)];
    LitSeul(c, kvtest::Kor("a", x, g.e));
    const std::vector<Noeud*> t1 = c.Table(1);
    TroisEntiers res;
    bool adopte = true;
    c.para.Change_niveau_impression(3);
    const std::string sortie = kvtest::CaptureCout(
        [&] { adopte = c.M().Renumerotation(c.refs, Tableau<Tableau<Condilineaire> >(), res, nullptr, false); });
    c.para.Change_niveau_impression(2);
    EXPECT_FALSE(adopte);
    EXPECT_NE(sortie.find("\n $$$  au final numerot. idem $$$ "), std::string::npos) << sortie;
    EXPECT_EQ(c.Table(1), t1);
    c.VerifieNumerosLocaux();
  }
}

TEST(LesMaillagesRenumerotation, ChaqueMaillageSepare)
{
  CalculRenum c;
  c.Lit();
  const Nb_assemb nb = c.M().InitNouveauCasAssemblage(1);
  c.M().MiseAJourPointeurAssemblage(nb);
  const int demi_avant = c.Demi(nb);
  ASSERT_TRUE(c.M().CreeElemFront());
  c.para.Change_niveau_impression(3);
  bool renumerote = false;
  const std::string sortie = kvtest::CaptureCout([&] { renumerote = c.M().Renumerotation(c.refs); });
  c.para.Change_niveau_impression(2);
  EXPECT_TRUE(renumerote);
  EXPECT_NE(sortie.find("\n ===>> traitement du maillage: a"), std::string::npos);
  EXPECT_NE(sortie.find("\n ===>> traitement du maillage: b"), std::string::npos);
  EXPECT_EQ(c.M().ListFrontiere().Taille(), 0);  // built on the former numbers: dropped
  c.VerifieNumerosLocaux();
  c.M().MiseAJourPointeurAssemblage(nb);
  EXPECT_LT(c.Demi(nb), demi_avant);
  for (Noeud* n : c.Bout(2))
    EXPECT_EQ(n->Coord0()(1), 6.);
}

TEST(LesMaillagesRenumerotation, UnMaillageRefuseDesNumerosQuiNeSontPas1an)
{
  const kvtest::Grille g = kvtest::GrilleHexa(1, 1, 1);
  kvtest::MaillagesLus lus({{kvtest::Kor("a", g.x, g.e), ""}});
  Maillage& m = lus.M(1);
  m.Noeud_mail(3).Change_num_noeud(2);
  KV_EXPECT_STOP(m.Ordonne_noeuds_selon_numeros(), "\n erreur, le numero 2 du noeud en position 3 du maillage 1 "
                                                  "n'est pas un numero libre entre 1 et 8");
  m.Noeud_mail(3).Change_num_noeud(3);
  lus.VerifieCoherence(1);
  // A permutation puts each node in the slot of its number.
  Noeud* n1 = &m.Noeud_mail(1);
  Noeud* n8 = &m.Noeud_mail(8);
  n1->Change_num_noeud(8);
  n8->Change_num_noeud(1);
  m.Ordonne_noeuds_selon_numeros();
  EXPECT_EQ(&m.Noeud_mail(1), n8);
  EXPECT_EQ(&m.Noeud_mail(8), n1);
  lus.VerifieCoherence(1);
}

}  // namespace

// A cube of 8x8x8 hexahedra numbered at random: the renumbering of the collection, which
// now tries the usual Cuthill-McKee order beside the level-by-level one, gives the same
// half band as the renumbering of the mesh alone (which tries both), and never a wider one
// than the initial numbering.
TEST(LesMaillagesRenumerotation, UnCubeSeulAussiEtroitQueParLeMaillage)
{
  const int m = 8;
  const kvtest::Grille g = kvtest::GrilleHexa(m, m, m);
  const int nb = static_cast<int>(g.x.size());
  std::vector<int> perm(static_cast<std::size_t>(nb));
  for (int i = 0; i < nb; ++i)
    perm[static_cast<std::size_t>(i)] = i + 1;
  std::mt19937 alea(12345);
  std::shuffle(perm.begin(), perm.end(), alea);
  std::vector<kvtest::Point3> x(g.x.size());
  for (int i = 0; i < nb; ++i)
    x[static_cast<std::size_t>(perm[static_cast<std::size_t>(i)]) - 1] = g.x[static_cast<std::size_t>(i)];
  std::vector<kvtest::ElementKor> e = g.e;
  for (kvtest::ElementKor& el : e)
    for (int& k : el.noeuds)
      k = perm[static_cast<std::size_t>(k) - 1];
  const std::string kor = kvtest::Kor("a", x, e);

  auto demi_bande = [](CalculRenum& c) {
    int d = 0;
    for (int k = 1; k <= c.M().Nombre_element(1); ++k)
    {
      const Tableau<Noeud*>& tn = c.M().Element_LesMaille(1, k).Tab_noeud_const();
      for (int a = 1; a <= tn.Taille(); ++a)
        for (int b = 1; b <= tn.Taille(); ++b)
          d = std::max(d, std::abs(tn(a)->Num_noeud() - tn(b)->Num_noeud()));
    }
    return d;
  };
  auto lit = [&](CalculRenum& c) {
    RepertoireTemporaire::Ecrire("a.kor", kor);
    RepertoireTemporaire::Ecrire("calc.info", "< a.kor\nTYPE_DE_CALCUL\n");
    c.lec = Lecteur("calc");
    kvtest::CaptureCout([&] { c.lec->OuvrirFichier(); });
    c.lec->NouvelleDonnee();
    c.mails = std::make_unique<LesMaillages>(c.lec.get(), &c.para, &c.refs);
    kvtest::CaptureCout([&] { c.mails->LectureLesMaillages(); });
  };

  int seul = 0;
  {
    CalculRenum c;
    lit(c);
    bool adopte = false;
    kvtest::CaptureCout([&] { adopte = c.M().Renumerotation(c.refs); });
    ASSERT_TRUE(adopte);
    seul = demi_bande(c);
  }
  CalculRenum c;
  lit(c);
  const int avant = demi_bande(c);
  TroisEntiers res;
  bool adopte = false;
  kvtest::CaptureCout(
      [&] { adopte = c.M().Renumerotation(c.refs, Tableau<Tableau<Condilineaire> >(), res, nullptr, false); });
  ASSERT_TRUE(adopte);
  EXPECT_EQ(demi_bande(c), seul);
  EXPECT_LT(demi_bande(c), avant);
  c.VerifieNumerosLocaux();
}
