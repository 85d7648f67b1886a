// The mesh collection: boundaries of all meshes, slave nodes, error per element and
// external stresses or displacements read onto one mesh.

#include <list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ElementFactice.h"
#include "ElemMecaFactice.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "elements/ElemMeca.h"
#include "elements/Element.h"
#include "points/LesPtIntegMecaInterne.h"
#include "points/PtIntegMecaInterne.h"
#include "elements/solid/HexaMemb.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "nodes/DdlElement.h"
#include "boundary/Front.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "reference_elements/GeomHexalin.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// ---------------------------------------------------------------- test element kinds

// Reads the n node numbers of an element record (as the solid kinds do) and gives every
// node the positions X1..X3 it lacks.
void LitNoeuds(Element& e, int n, UtilLecture* entree, Tableau<Noeud*>* noeuds)
{
  Tableau<Noeud*>& tab = e.Tab_noeud();
  tab.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    int nb = 0;
    *entree->flot_donnee >> nb;
    tab(i) = (*noeuds)(nb);
    for (int k = 1; k <= 3; ++k)
      if (!tab(i)->Existe_ici(Enum_ddl(X1 + k - 1)))
      {
        Ddl d(Enum_ddl(X1 + k - 1), 0., LIBRE);
        tab(i)->PlusDdl(d);
      }
  }
}

// A mechanical hexahedron ("_essai") that computes nothing but what the collection asks
// here: its error indicators come from a table set by the test, and it keeps the stress
// values of its external-data record.
class HexaEssaiMeca : public ElemMecaFactice
{
 public:
  HexaEssaiMeca(int mail, int num) : ElemMecaFactice(mail, num, "_essai") {}
  HexaEssaiMeca(const HexaEssaiMeca& a) : ElemMecaFactice(a), contraintes(a.contraintes) {}

  // (mesh, element) -> (error, reference value) given by ErreurElement.
  static std::map<std::pair<int, int>, std::pair<double, double> >& Indicateurs()
  {
    static std::map<std::pair<int, int>, std::pair<double, double> > t;
    return t;
  }
  static inline int dernier_type = 0;         // type of the last ErreurElement
  static inline int nb_lectures = 0;          // LectureContraintes calls, all elements
  std::vector<double> contraintes;            // values read, record after record
  double Erreur_relative() const { return erreur_sig_relative ? *erreur_sig_relative : -1.; }

  void ErreurElement(int type, double& relative, double& erreur, double& reference) override
  {
    dernier_type = type;
    const auto& v = Indicateurs().at({Num_maillage(), Num_elt_const()});
    erreur = v.first;
    reference = v.second;
    relative = 0.;
    if (erreur_sig == nullptr)
      erreur_sig = new double(erreur);
    else
      *erreur_sig = erreur;
  }
  // Two values per record.
  void LectureContraintes(UtilLecture* entree) override
  {
    ++nb_lectures;
    for (int k = 0; k < 2; ++k)
    {
      double x = 0.;
      *entree->flot_donnee >> x;
      contraintes.push_back(x);
    }
  }

  // ---- the rest of the kind does nothing
  void LectureDonneesParticulieres(UtilLecture* entree, Tableau<Noeud*>* noeuds) override
  {
    LitNoeuds(*this, 8, entree, noeuds);
  }
  void Plus_ddl_Sigma() override {}
  void Inactive_ddl_Sigma() override {}
  void Active_ddl_Sigma() override {}
  void Active_premier_ddl_Sigma() override {}
  const DdlElement& Tableau_de_Sig1() const override { return ddl; }
  Element* Nevez_copie() const override { return new HexaEssaiMeca(*this); }

 private:
};

// A thermal hexahedron that only reads its nodes.
class HexaEssaiTherm : public ElementFactice
{
 public:
  HexaEssaiTherm(int mail, int num)
      : ElementFactice(mail, num, LINEAIRE, HEXAEDRE, THERMIQUE, "", nullptr, "HexaEssaiTherm")
  {
  }
  void LectureDonneesParticulieres(UtilLecture* entree, Tableau<Noeud*>* noeuds) override
  {
    LitNoeuds(*this, 8, entree, noeuds);
  }
  Element* Nevez_copie() const override { return new HexaEssaiTherm(*this); }
};

template <class K>
class ConsEssai : public Element::ConstrucElement
{
 public:
  ConsEssai(EnumElemTypeProblem pb, const char* infos, const char* nom)
  {
    Element::Enregistre_type(Element::NouvelleTypeElement(HEXAEDRE, LINEAIRE, pb, this, infos), nom);
  }
  Element* NouvelElement(int mail, int num) override { return new K(mail, num); }
  bool Element_possible() override { return true; }
};

// Registers the two kinds once, when a test first needs them.
void Enregistre_kinds_essai()
{
  static ConsEssai<HexaEssaiMeca> meca(MECA_SOLIDE_DEFORMABLE, "_essai", "HexaEssaiMeca");
  static ConsEssai<HexaEssaiTherm> therm(THERMIQUE, "", "HexaEssaiTherm");
}

// ---------------------------------------------------------------- meshes

// A bar of n unit hexahedra along x from x0; suffixe follows LINEAIRE on each element
// record (problem type, variant).
std::string BarreSuffixe(const std::string& nom, int n, double x0, const std::string& suffixe = "")
{
  std::ostringstream s;
  s << "nom_maillage " << nom << "\nnoeuds\n" << 4 * (n + 1) << " NOEUDS\n";
  int num = 0;
  for (int k = 0; k <= 1; ++k)
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= n; ++i)
        s << ++num << " " << x0 + i << " " << j << " " << k << "\n";
  s << "elements\n" << n << " ELEMENTS\n";
  auto no = [n](int i, int j, int k) { return 1 + i + (n + 1) * j + 2 * (n + 1) * k; };
  for (int e = 0; e < n; ++e)
    s << e + 1 << " HEXAEDRE LINEAIRE " << suffixe << " " << no(e, 0, 0) << " " << no(e + 1, 0, 0) << " "
      << no(e + 1, 1, 0) << " " << no(e, 1, 0) << " " << no(e, 0, 1) << " " << no(e + 1, 0, 1) << " "
      << no(e + 1, 1, 1) << " " << no(e, 1, 1) << "\n";
  return s.str();
}

// The collection read from a command file including the given meshes (name -> .kor text,
// in order), then `apres` before the end of the mesh sections.
struct CalculFrontieres
{
  ParaGlob para{3};
  // The program builds a prototype of the kind before any mesh.
  std::unique_ptr<Element> prototype{
      Element::Choix_element(0, 0, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "")};
  RepertoireTemporaire rep;
  LesReferences refs;
  std::unique_ptr<UtilLecture> lec;
  std::unique_ptr<LesMaillages> mails;

  CalculFrontieres(const std::vector<std::pair<std::string, std::string> >& maillages, const std::string& apres = "")
  {
    Enregistre_kinds_essai();
    std::string info;
    for (const auto& m : maillages)
    {
      RepertoireTemporaire::Ecrire(m.first + ".kor", m.second);
      info += "< " + m.first + ".kor\n";
    }
    RepertoireTemporaire::Ecrire("calc.info", info + apres + "TYPE_DE_CALCUL\n");
    lec = Lecteur("calc");
    kvtest::CaptureCout([&] {
      lec->OuvrirFichier();
      lec->NouvelleDonnee();
      mails = std::make_unique<LesMaillages>(lec.get(), &para, &refs);
      mails->LectureLesMaillages();
    });
  }
  LesMaillages& M() { return *mails; }
  // Writes the external-data file, opens it as the program does and reads it for mesh nom.
  void LitExterne(int cas, const std::string& nom, const std::string& texte)
  {
    RepertoireTemporaire::Ecrire("externe.dat", texte);
    lec->NouveauFichier("externe.dat");
    struct Ferme
    {
      UtilLecture& l;
      ~Ferme()
      {
        int fin = 0;
        l.FermetureFichier(fin);
      }
    } ferme{*lec};
    M().LectureDonneesExternes(cas, nom);
  }
  HexaEssaiMeca& Meca(int m, int e) { return dynamic_cast<HexaEssaiMeca&>(M().Element_LesMaille(m, e)); }
};

void ExpectCoord(const Coordonnee& a, const Coordonnee& b, const std::string& quoi)
{
  ASSERT_EQ(a.Dimension(), b.Dimension()) << quoi;
  for (int i = 1; i <= a.Dimension(); ++i)
    EXPECT_DOUBLE_EQ(a(i), b(i)) << quoi << " composante " << i;
}

// ---------------------------------------------------------------- boundaries

TEST(LesMaillagesFrontieres, ConstruitesUneSeuleFois)
{
  CalculFrontieres c({{"a", BarreSuffixe("a", 1, 0.)}, {"b", BarreSuffixe("b", 2, 5.)}});
  EXPECT_EQ(c.M().ListFrontiere().Taille(), 0);
  EXPECT_TRUE(c.M().CreeElemFront());
  Tableau<std::list<Front>*>& lf = c.M().ListFrontiere();
  ASSERT_EQ(lf.Taille(), 2);
  // Each entry is the mesh's own list: 6 faces of the cube, 10 exterior faces of the bar.
  EXPECT_EQ(lf(1)->size(), 6u);
  EXPECT_EQ(lf(2)->size(), 10u);
  const std::list<Front>* l1 = lf(1);
  const Front* premier = &lf(1)->front();

  // The second call changes nothing, not even the Fronts' addresses.
  EXPECT_FALSE(c.M().CreeElemFront());
  EXPECT_EQ(c.M().ListFrontiere()(1), l1);
  EXPECT_EQ(&c.M().ListFrontiere()(1)->front(), premier);
  EXPECT_EQ(c.M().ListFrontiere()(2)->size(), 10u);

  // Edge boundaries: built once as well, from the mesh's own lists.
  EXPECT_TRUE(c.M().CreeListFrontiere_ligne_3D());
  Tableau<std::list<Front>*>& la = c.M().ListFront_ligne_3D();
  ASSERT_EQ(la.Taille(), 2);
  EXPECT_EQ(la(1)->size(), 12u);  // the cube's edges
  EXPECT_FALSE(la(2)->empty());
  const std::size_t nb2 = la(2)->size();
  EXPECT_FALSE(c.M().CreeListFrontiere_ligne_3D());
  EXPECT_EQ(c.M().ListFront_ligne_3D()(2)->size(), nb2);
}

TEST(LesMaillagesFrontieres, NoeudsEsclavesDeDeuxMaillages)
{
  CalculFrontieres c({{"a", BarreSuffixe("a", 1, 0.)}, {"b", BarreSuffixe("b", 2, 5.)}, {"c", BarreSuffixe("c", 1, 10.)}},
                     "domaine_esclave\n2\n");
  ASSERT_EQ(c.M().NbEsclave(), 2);
  const Tableau<Noeud*> esc = c.M().Esclave();
  ASSERT_EQ(esc.Taille(), 8 + 12);  // mesh c is not a slave
  for (int j = 1; j <= 8; ++j)
    EXPECT_EQ(esc(j), &c.M().Noeud_LesMaille(1, j)) << j;
  for (int j = 1; j <= 12; ++j)
    EXPECT_EQ(esc(8 + j), &c.M().Noeud_LesMaille(2, j)) << j;

  c.M().CreeElemFront();
  ParaGlob::param->Change_niveau_impression(3);
  Tableau<Tableau<Noeud*>*> tf;
  const std::string sortie = kvtest::CaptureCout([&] { tf = c.M().Tab_noeud_frontiere_esclave(); });
  ParaGlob::param->Change_niveau_impression(2);
  ASSERT_EQ(tf.Taille(), 2);
  EXPECT_EQ((*tf(2))(1)->Num_Mail(), 2);
  EXPECT_EQ(tf(1)->Taille(), 8);  // every node of a hexahedron bar is on its boundary
  EXPECT_EQ(tf(2)->Taille(), 12);
  EXPECT_EQ(sortie,
            "\n >>>> Information maillages : "
            "\n il y a 8 noeuds esclaves possible sur front. du maillage 1"
            "\n il y a 12 noeuds esclaves possible sur front. du maillage 2");
}

TEST(LesMaillagesFrontieres, SansEsclaveRienEtAvantLesFrontieresArret)
{
  {
    CalculFrontieres sans({{"a", BarreSuffixe("a", 1, 0.)}});
    EXPECT_EQ(sans.M().Esclave().Taille(), 0);
    EXPECT_EQ(sans.M().Tab_noeud_frontiere_esclave().Taille(), 0);
  }
  CalculFrontieres avec({{"a", BarreSuffixe("a", 1, 0.)}, {"b", BarreSuffixe("b", 1, 3.)}}, "domaine_esclave\n1\n");
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { avec.M().Tab_noeud_frontiere_esclave(); });
  EXPECT_TRUE(r.arrete);
}

TEST(LesMaillagesFrontieres, NoeudsNonReferencesDeChaqueMaillage)
{
  std::string b = BarreSuffixe("b", 1, 3.);
  b.replace(b.find("8 NOEUDS\n"), 9, "9 NOEUDS\n");
  b.replace(b.find("elements\n"), 9, "9 10 10 10\nelements\n");
  CalculFrontieres c({{"a", BarreSuffixe("a", 1, 0.)}, {"b", b}});
  const std::string s = kvtest::CaptureCout([&] { c.M().AffichageNoeudNonReferencer(); });
  EXPECT_EQ(s,
            "\n --- print nodes which are not referred in the mesh --- b"
            "\n ** warning: the node 9 is not link with an element ! ");
}

// ---------------------------------------------------------------- error per element

TEST(LesMaillagesErreur, SommesMaximaEtErreursRelatives)
{
  // Mesh 1: two mechanical elements; mesh 2: thermal only; mesh 3: a null reference field.
  CalculFrontieres c({{"m", BarreSuffixe("m", 2, 0., "_essai")},
                      {"t", BarreSuffixe("t", 1, 5., "THERMIQUE")},
                      {"z", BarreSuffixe("z", 1, 9., "_essai")}});
  auto& ind = HexaEssaiMeca::Indicateurs();
  ind.clear();
  ind[{1, 1}] = {-3., 2.};
  ind[{1, 2}] = {1., -4.};
  ind[{3, 1}] = {0.5, 0.};
  const Tableau<Tableau<double> > r = c.M().ErreurSurChaqueElement(7);
  EXPECT_EQ(HexaEssaiMeca::dernier_type, 7);
  ASSERT_EQ(r.Taille(), 3);
  const std::vector<std::vector<double> > attendu = {
      {-2., -2., 3., 4., 0.75},  // relative errors -3/4 and 1/4
      {0., 0., 0., 0., 0.},      // no mechanical element
      {0.5, 0., 0.5, 0., 0.5},   // largest reference below 1e-7: the error itself
  };
  for (int i = 1; i <= 3; ++i)
  {
    ASSERT_EQ(r(i).Taille(), 5) << i;
    for (int k = 1; k <= 5; ++k)
      EXPECT_DOUBLE_EQ(r(i)(k), attendu[i - 1][k - 1]) << "maillage " << i << " valeur " << k;
  }
  EXPECT_DOUBLE_EQ(c.Meca(1, 1).Erreur_relative(), -0.75);
  EXPECT_DOUBLE_EQ(c.Meca(1, 2).Erreur_relative(), 0.25);
  EXPECT_DOUBLE_EQ(c.Meca(3, 1).Erreur_relative(), 0.5);
}

// ---------------------------------------------------------------- external stresses

// Stress file of n elements, two values per element record.
std::string FichierContraintes(int n, double base)
{
  std::ostringstream s;
  s << "0 " << n << "\nentete\n";
  for (int j = 1; j <= n; ++j)
    s << j << " " << base + j << " " << -(base + j) << "\n";
  return s.str();
}

TEST(LesMaillagesExternes, ContraintesLuesParChaqueElement)
{
  CalculFrontieres c({{"a", BarreSuffixe("a", 1, 0.)}, {"m", BarreSuffixe("m", 2, 5., "_essai")}});
  HexaEssaiMeca::nb_lectures = 0;
  c.LitExterne(1, "m", FichierContraintes(2, 10.));
  EXPECT_EQ(HexaEssaiMeca::nb_lectures, 2);
  EXPECT_EQ(c.Meca(2, 1).contraintes, (std::vector<double>{11., -11.}));
  EXPECT_EQ(c.Meca(2, 2).contraintes, (std::vector<double>{12., -12.}));
}

TEST(LesMaillagesExternes, ContraintesAbsoluesDUnHexaedreDansSonRepereLocal)
{
  // The unit cube [0, 1]^3: g_i = e_i / 2 at every point, so the local contravariant
  // components are 4 times the absolute ones.
  CalculFrontieres c({{"a", BarreSuffixe("a", 1, 0.)}});
  std::string f = "0 1\nentete\n1";
  for (int p = 1; p <= 8; ++p)
    f += " 1 2 3 4 5 6";
  c.LitExterne(1, "a", f + "\n");
  const HexaMemb& h = dynamic_cast<const HexaMemb&>(c.M().Element_LesMaille(1, 1));
  ASSERT_EQ(h.Pt_integ_meca().NbPti(), 8);
  const int ij[6][2] = {{1, 1}, {2, 2}, {3, 3}, {1, 2}, {2, 3}, {1, 3}};
  for (int p = 1; p <= 8; ++p)
  {
    const TenseurHH& sig = h.Pt_integ_meca()(p).SigHH_t_const();
    for (int k = 0; k < 6; ++k)
    {
      EXPECT_NEAR(sig(ij[k][0], ij[k][1]), 4. * (k + 1), 1e-12) << "point " << p << " composante " << k + 1;
      EXPECT_NEAR(sig(ij[k][1], ij[k][0]), 4. * (k + 1), 1e-12) << "point " << p << " composante " << k + 1;
    }
  }
  // A record holding too few values is a reading error.
  KV_EXPECT_EXCEPTION(c.LitExterne(1, "a", "0 1\nentete\n1 1 2 3 4 5 6\n"), UtilLecture::ErrNouvelleDonnee,
                      "\n erreur de lecture des contraintes du point 2 de l'element 1 du maillage 1");
}

TEST(LesMaillagesExternes, NombreDElementsDifferentRefuseAvantToutElement)
{
  CalculFrontieres c({{"m", BarreSuffixe("m", 3, 0., "_essai")}});
  Noeud& n = c.M().Noeud_LesMaille(1, 2);
  Coordonnee deplace = n.Coord0();
  deplace(1) += 0.25;
  n.Change_coord1(deplace);
  HexaEssaiMeca::nb_lectures = 0;
  KV_EXPECT_EXCEPTION(c.LitExterne(1, "m", FichierContraintes(4, 0.)), UtilLecture::ErrNouvelleDonnee,
                      "\n erreur (1) dans la lecture externe des contraintes, le nombre d'element interne"
                      "\n au calcul, et le nombre externe sur fichier est different!");
  EXPECT_EQ(HexaEssaiMeca::nb_lectures, 0);
  // A refused file leaves the mesh as it was; the next good file still resets it.
  ExpectCoord(n.Coord1(), deplace, "apres refus");
  c.LitExterne(1, "m", FichierContraintes(3, 0.));
  EXPECT_EQ(HexaEssaiMeca::nb_lectures, 3);
  ExpectCoord(n.Coord1(), n.Coord0(), "apres lecture");
}

TEST(LesMaillagesExternes, LeSecondFichierNeRemetPasAZero)
{
  CalculFrontieres c({{"m", BarreSuffixe("m", 1, 0., "_essai")}});
  Noeud& n = c.M().Noeud_LesMaille(1, 3);
  n.Travail_tdt();
  Coordonnee deplace = n.Coord0();
  deplace(2) -= 0.5;
  n.Change_coord1(deplace);
  c.LitExterne(1, "m", FichierContraintes(1, 0.));
  // The first file: the nodes work at t only and are back at their initial coordinates.
  EXPECT_FALSE(n.ExisteCoord2());
  ExpectCoord(n.Coord1(), n.Coord0(), "premier fichier");
  n.Change_coord1(deplace);
  c.LitExterne(1, "m", FichierContraintes(1, 5.));
  ExpectCoord(n.Coord1(), deplace, "second fichier");
  EXPECT_EQ(c.Meca(1, 1).contraintes, (std::vector<double>{1., -1., 6., -6.}));
}

TEST(LesMaillagesExternes, DrapeauxPropresAChaqueCollection)
{
  // A fresh collection resets its mesh on its first file, whatever another one has read.
  for (int essai = 1; essai <= 2; ++essai)
  {
    CalculFrontieres c({{"m", BarreSuffixe("m", 1, 0., "_essai")}});
    Noeud& n = c.M().Noeud_LesMaille(1, 1);
    Coordonnee deplace = n.Coord0();
    deplace(3) += 1.;
    n.Change_coord1(deplace);
    c.LitExterne(1, "m", FichierContraintes(1, 0.));
    ExpectCoord(n.Coord1(), n.Coord0(), "collection " + std::to_string(essai));
  }
}

TEST(LesMaillagesExternes, NomDeMaillageInconnuEtCasSansEffet)
{
  CalculFrontieres c({{"a", BarreSuffixe("a", 1, 0.)}});
  for (int cas : {1, 2})
    KV_EXPECT_EXCEPTION(c.LitExterne(cas, "absent", "8\n"), UtilLecture::ErrNouvelleDonnee,
                        "\n erreur, on n'a pas trouve un nom de maillage utilisable pour la lecture de "
                        "\n de donnees externes sur fichier !");
  // Another case reads nothing and touches nothing.
  const std::string avant = c.lec->ligne_filtree;
  c.M().LectureDonneesExternes(3, "a");
  EXPECT_EQ(c.lec->ligne_filtree, avant);
}

// ---------------------------------------------------------------- external displacements

std::string FichierDeplacements(int n, double dx)
{
  std::ostringstream s;
  s << n << "\n";
  for (int l = 1; l <= n; ++l)
    s << dx * l << " " << 0.5 * l << " " << -1. * l << "\n";
  return s.str();
}

TEST(LesMaillagesExternes, DeplacementsDonnentLesCoordonneesEnT)
{
  CalculFrontieres c({{"a", BarreSuffixe("a", 1, 0.)}, {"b", BarreSuffixe("b", 2, 5.)}});
  c.LitExterne(2, "b", FichierDeplacements(12, 0.1));
  for (int l = 1; l <= 12; ++l)
  {
    const Noeud& n = c.M().Noeud_LesMaille(2, l);
    Coordonnee attendu = n.Coord0();
    attendu(1) += 0.1 * l;
    attendu(2) += 0.5 * l;
    attendu(3) -= 1. * l;
    ExpectCoord(n.Coord1(), attendu, "noeud " + std::to_string(l));
  }
  // Data for mesh a leaves mesh b's coordinates as read.
  c.LitExterne(2, "a", FichierDeplacements(8, 0.));
  ExpectCoord(c.M().Noeud_LesMaille(2, 12).Coord1(),
              c.M().Noeud_LesMaille(2, 12).Coord0() + Coordonnee(1.2, 6., -12.), "maillage b");
  ExpectCoord(c.M().Noeud_LesMaille(1, 2).Coord1(), c.M().Noeud_LesMaille(1, 2).Coord0() + Coordonnee(0., 1., -2.),
              "maillage a");
}

TEST(LesMaillagesExternes, NombreDeNoeudsDifferentRefuse)
{
  CalculFrontieres c({{"a", BarreSuffixe("a", 1, 0.)}});
  for (const char* debut : {"9\n", "-1\n", "huit\n"})
  {
    Noeud& n = c.M().Noeud_LesMaille(1, 1);
    const Coordonnee avant = n.Coord1();
    KV_EXPECT_EXCEPTION(c.LitExterne(2, "a", std::string(debut) + "1 2 3\n"), UtilLecture::ErrNouvelleDonnee,
                        "\n erreur (2) dans la lecture externe des contraintes, le nombre de noeuds interne"
                        "\n au calcul, et le nombre externe sur fichier est different!"
                        "\n LesMaillages::LectureDonneesExternes( etc ... ");
    ExpectCoord(n.Coord1(), avant, debut);
  }
}

}  // namespace
