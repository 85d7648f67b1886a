// The iso-value order of the GiD output: typed quantities described and written (every
// kind, the kinds the format has no word for written as their scalars), the GiD order of
// the integration points, the nodal group of a 2D vector, the sets of points declared once
// per pass, the .CVisu block written and read back, a mesh number outside the meshes.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CVisuLu.h"
#include "GidAttendus.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "SortiesEssai.h"
#include "control/ParaAlgoControle.h"
#include "elements/Element.h"
#include "frame/Sortie.h"
#include "geometry/Vecteur.h"
#include "nodes/Noeud.h"
#include "output/Gid/Isovaleurs_Gid.h"
#include "output/Gid/Mail_initiale_Gid.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace {

// Descriptions at the points, at the nodes, then the values of one quantity.
std::string Ecritures(const TypeQuelconque& q)
{
  std::ostringstream s;
  s.precision(3);  // every writer sets its own digits
  Isovaleurs_Gid::EnteteSortieIsovaleurs_G_Quelconque(s, q, false);
  Isovaleurs_Gid::EnteteSortieIsovaleurs_G_Quelconque(s, q, true);
  // The marker stands alone on its line because both tests that read this text back compare whole
  // lines with it to know where the descriptions end and the numbers begin.
  s << "\n-- valeurs --\n";
  Isovaleurs_Gid::SortieGrandeursQuelconque(s, q);
  return s.str();
}

}  // namespace

TEST(IsovaleursGidQuelconque, ChaqueGenreDecritEtEcritAvecLeMemeNombreDeValeurs)
{
  // The quantity is held as a function, not as a value, so that it is built inside the loop, after
  // ParaGlob has been given the dimension of the case.
  struct Cas
  {
    const char* nom;
    int dim;
    std::function<TypeQuelconque()> q;
  };
  const Cas cas[] = {
      {"tenseurHH_2D", 2,
       [] { return TypeQuelconque(CONTRAINTE_COURANTE, SIG11, Grandeur_TenseurHH(Tenseur2HH(1. / 3., 2., 0.5))); }},
      {"tenseurBB_2D", 2,
       [] { return TypeQuelconque(DEFORMATION_COURANTE, EPS11, Grandeur_TenseurBB(Tenseur2BB(0.1, 0.2, 0.3))); }},
      {"tenseurHH_3D", 3,
       [] { return TypeQuelconque(CONTRAINTE_COURANTE, SIG11, Grandeur_TenseurHH(Tenseur3HH(1., 2., 3., 4., 5., 6.))); }},
      {"coordonnee_2D", 2,
       [] { return TypeQuelconque(SIGMA_PRINCIPALES, SIG11, Grandeur_coordonnee(Coordonnee(1.5, -2.))); }},
      {"coordonnee_3D", 3,
       [] { return TypeQuelconque(SIGMA_PRINCIPALES, SIG11, Grandeur_coordonnee(Coordonnee(1., 2., 1. / 7.))); }},
      {"scalaire", 3, [] { return TypeQuelconque(CONTRAINTE_MISES, SIG11, Grandeur_scalaire_double(2. / 3.)); }},
      {"tableau_de_3_scalaires", 3,
       [] {
         Tableau<double> t(3);
         t(1) = 1.;
         t(2) = 2.;
         t(3) = 1. / 3.;
         return TypeQuelconque(CONTRAINTE_MISES, SIG11, Tab_Grandeur_scalaire_double(t));
       }},
      {"tableau_de_2_tenseursHH_3D", 3,
       [] {
         // The trailing 2 asks for two tensors with the same six values, so this case announces
         // and writes twice the numbers of the single 3D tensor.
         return TypeQuelconque(CONTRAINTE_COURANTE, SIG11,
                               Tab_Grandeur_TenseurHH(Tenseur3HH(1., 2., 3., 4., 5., 6.), 2));
       }},
      // a vector of values (a kind GiD has no word for): its scalars, one description each
      {"vecteur_genre_sans_mot_GiD", 3,
       [] {
         Vecteur v(3);
         v(1) = 10.;
         v(2) = 20.;
         v(3) = 1. / 3.;
         return TypeQuelconque(PARA_LOI_FAVIER, SIG11, Grandeur_Vecteur(v));
       }},
  };
  std::string tout;
  for (const Cas& k : cas)
  {
    // The dimension has to be in place before the quantity is made and written: the same kind of
    // tensor is described with 4 numbers in dimension 2 and with 6 in dimension 3.
    ParaGlob para(k.dim);
    const TypeQuelconque q = k.q();
    std::string console;
    std::string texte;
    console = kvtest::CaptureCout([&] { texte = Ecritures(q); });
    EXPECT_EQ(console, "") << k.nom;
    // The texts are joined in the order of the table, under the name of each case, so renaming,
    // moving or adding a case changes what the stored file must contain.
    tout += std::string("== ") + k.nom + " ==" + texte + "\n";
    // as many numbers per entity as the descriptions announce
    std::istringstream lu(texte);
    std::string ligne;
    int composantes = 0;
    bool valeurs = false;
    int nombres = 0;
    // Numbers written per entity for each GiD word. A vector counts 3 even in dimension 2, where
    // the third component is a pad, and the plane tensor counts 4 because its 33 follows the three
    // in-plane components.
    const std::map<std::string, int> par_genre = {{"Scalar", 1}, {"Vector", 3}, {"Matrix", 6},
                                                  {"PlainDeformationMatrix", 4}};
    while (std::getline(lu, ligne))
    {
      // Before the marker the loop adds up the announced components, after it the loop counts the
      // words. For the 3D tensor the two descriptions give 6 + 6 = 12 and the values give 6, which
      // is 12 / 2; for a 2D tensor it is 4 + 4 = 8 against 4.
      if (ligne == "-- valeurs --")
      {
        valeurs = true;
        continue;
      }
      std::istringstream m(ligne);
      std::string mot;
      if (!valeurs)
      {
        if (m >> mot && mot == "ResultDescription")
        {
          std::string nom, genre;
          // The name is read as one word, so a quoted name containing a blank would push part of
          // itself into the kind, and the check below would stop the test.
          m >> nom >> genre;
          // This must be a fatal check: the map's at() on the next line throws for a kind that is
          // not in the table.
          ASSERT_EQ(par_genre.count(genre), 1u) << k.nom << " " << ligne;
          composantes += par_genre.at(genre);
        }
      }
      else
        while (m >> mot) ++nombres;
    }
    // the descriptions were written twice (points, then nodes)
    EXPECT_EQ(nombres, composantes / 2) << k.nom << texte;
  }
  // The comparison waits until the loop is over because one stored file holds the texts of all the
  // cases.
  ExpectAttendu("grandeurs_typees.txt", tout);
}

TEST(IsovaleursGidQuelconque, TenseurTroisDeDimensionDeuxEcritEnPlanAvecSon33)
{
  // the stress of a plane point of dimension 2 is 3 x 3: GiD's plane tensor, its 33 in A33;
  // a 2 x 2 tensor has 0 there
  Tenseur3HH t3;
  // The 33 value is 0.7, neither zero nor equal to another entry, so a writer that padded the
  // fourth place with 0 or repeated another component would be noticed.
  const double v[3][3] = {{1. / 3., 0.25, 0.}, {0.25, -2., 0.}, {0., 0., 0.7}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) t3.Coor(i, j) = v[i - 1][j - 1];
  // The arguments are the 11, 22 and 12 components, the same in-plane values as in the 3 x 3
  // tensor; the two expected lists therefore differ only in their last number.
  const Tenseur2HH t2(1. / 3., -2., 0.25);
  const std::vector<double> plan3 = {v[0][0], v[1][1], v[0][1], v[2][2]};
  const std::vector<double> plan2 = {v[0][0], v[1][1], v[0][1], 0.};
  struct Cas
  {
    const char* nom;
    TypeQuelconque q;
    std::vector<double> valeurs;  // in the order A11 A22 A12 A33, each tensor after the other
  };
  // For the table of two tensors the expected numbers are the four of the first and then the four
  // of the second, eight in all, not grouped by component.
  std::vector<double> deux = plan3;
  deux.insert(deux.end(), plan3.begin(), plan3.end());
  // ParaGlob comes before the table here because the cases hold their quantities by value, so
  // these are built as soon as the table is.
  ParaGlob para(2);
  const Cas cas[] = {
      {"tenseurHH_3D", TypeQuelconque(CONTRAINTE_COURANTE, SIG11, Grandeur_TenseurHH(t3)), plan3},
      {"tableau_de_2_tenseursHH_3D", TypeQuelconque(CONTRAINTE_COURANTE, SIG11, Tab_Grandeur_TenseurHH(t3, 2)), deux},
      {"tenseurHH_2D", TypeQuelconque(CONTRAINTE_COURANTE, SIG11, Grandeur_TenseurHH(t2)), plan2},
  };
  for (const Cas& k : cas)
  {
    std::string texte;
    const std::string console = kvtest::CaptureCout([&] { texte = Ecritures(k.q); });
    EXPECT_EQ(console, "") << k.nom;
    std::istringstream lu(texte);
    std::string ligne;
    bool valeurs = false;
    std::vector<double> lus;
    while (std::getline(lu, ligne))
    {
      if (ligne == "-- valeurs --")
      {
        valeurs = true;
        continue;
      }
      std::istringstream m(ligne);
      std::string mot, nom, genre;
      if (!valeurs)
      {
        // Asking for three words leaves out blank lines and shorter records; the comparison with
        // the keyword then leaves out the lines of component names.
        if (m >> mot >> nom >> genre && mot == "ResultDescription")
        {
          EXPECT_EQ(genre, "PlainDeformationMatrix") << k.nom << " " << ligne;
        }
      }
      else
        for (double x; m >> x;) lus.push_back(x);
    }
    // the writer prints 12 significant digits: values of order 1 to 1e-12
    ASSERT_EQ(lus.size(), k.valeurs.size()) << k.nom << texte;
    // The fatal size check above comes first because the loop indexes the expected list with the
    // positions of the numbers read; a surplus number would run past its end.
    for (std::size_t i = 0; i < lus.size(); ++i)
      EXPECT_NEAR(lus[i], k.valeurs[i], 1e-9) << k.nom << " composante " << i << texte;
  }
}

TEST(IsovaleursGidQuelconque, DimensionImpossibleDecriteParSesScalaires)
{
  // a dimension outside 1..3: no line left with an open quote, one "Scalar" per number
  // the plain writer gives, with the message
  struct Cas
  {
    const char* nom;
    int dim;
    std::function<std::unique_ptr<TypeQuelconque::Grandeur>()> g;
  };
  // The tensors and coordinates are themselves well formed; the impossible dimension is only the
  // one passed to the writer. Both sides of the range are tried, with 0 below it and 4 or 5 above
  // it.
  const Cas cas[] = {
      {"tenseurHH", 0, [] { return std::make_unique<Grandeur_TenseurHH>(Tenseur3HH(1., 2., 3., 4., 5., 6.)); }},
      {"tenseurHH", 4, [] { return std::make_unique<Grandeur_TenseurHH>(Tenseur2HH(1., 2., 3.)); }},
      {"tenseurBB", 5, [] { return std::make_unique<Grandeur_TenseurBB>(Tenseur2BB(0.1, 0.2, 0.3)); }},
      {"coordonnee", 0, [] { return std::make_unique<Grandeur_coordonnee>(Coordonnee(1., 2., 3.)); }},
      {"coordonnee", 4, [] { return std::make_unique<Grandeur_coordonnee>(Coordonnee(1.5, -2.)); }},
  };
  // The global dimension stays at 3 for all the cases, so what is tested is how the writer treats
  // its own dimension argument.
  ParaGlob para(3);
  for (const Cas& k : cas)
  {
    const std::unique_ptr<TypeQuelconque::Grandeur> g = k.g();
    std::ostringstream s;
    const std::string console = kvtest::CaptureCout(
        [&] { Isovaleurs_Gid::EnteteSortieIsovaleurs_G_Quelconque_TYPE_SIMPLE(s, *g, "q", k.dim); });
    EXPECT_NE(console.find(" la sortie sera inexploitable sur Gid "), std::string::npos) << k.nom << k.dim;
    std::istringstream lu(s.str());
    std::string ligne;
    int descriptions = 0;
    while (std::getline(lu, ligne))
    {
      if (ligne.empty()) continue;
      // An odd number of quotes on a line means that a name was opened and not closed, which would
      // make the following lines part of that name for a reader of the file.
      EXPECT_EQ(std::count(ligne.begin(), ligne.end(), '"') % 2, 0) << k.nom << k.dim << ligne;
      std::istringstream m(ligne);
      std::string mot, nom, genre;
      m >> mot >> nom >> genre;
      EXPECT_EQ(mot, "ResultDescription") << k.nom << k.dim << ligne;
      EXPECT_EQ(genre, "Scalar") << k.nom << k.dim << ligne;
      ++descriptions;
    }
    // At least one description is required separately, since a quantity that announced no number
    // at all would satisfy the equality below with 0 on both sides.
    EXPECT_GE(descriptions, 1) << k.nom << k.dim;
    EXPECT_EQ(descriptions, g->NbMaxiNumeroOrdre()) << k.nom << k.dim << s.str();
  }
}

TEST(IsovaleursGidQuelconque, TenseurDeDimensionImpossibleArreteLEcritureDesValeurs)
{
  ParaGlob para(3);
  std::ostringstream s;
  // The values have no fallback like the one of the descriptions: with dimension 4 the value
  // writer is expected to stop the run with its message instead of writing scalars.
  KV_EXPECT_STOP(Isovaleurs_Gid::SortieGrandeursQuelconque_TYPE_SIMPLE(s, Grandeur_TenseurHH(Tenseur3HH()), 4),
                 "\n erreur !! Isovaleurs_Gid::SortieGrandeursQuelconque_TYPE_SIMPLE(..");
}

TEST(IsovaleursGidPoints, OrdreDesPointsDeGiD)
{
  // every set of points is written once each, in some order
  struct Cas
  {
    Enum_geom g;
    int n;
  };
  // The table mixes plane, axisymmetric and volume geometries with several sizes of point sets, up
  // to 64 points, and ends with the single point, whose order can only be 1.
  const Cas cas[] = {{TRIANGLE, 3},  {TRIA_AXI, 6},  {QUADRANGLE, 4}, {QUAD_AXI, 9}, {TETRAEDRE, 4},
                     {HEXAEDRE, 8},  {HEXAEDRE, 27}, {HEXAEDRE, 64},  {PENTAEDRE, 6}, {TETRAEDRE, 1}};
  for (const Cas& k : cas)
  {
    std::vector<int> ordre;
    for (int l = 1; l <= k.n; ++l) ordre.push_back(Isovaleurs_Gid::Ordre_pt_Gid(k.g, k.n, l));
    std::vector<int> tries(ordre);
    std::sort(tries.begin(), tries.end());
    // Once sorted, a correct order reads 1, 2, ..., n. A repeated, missing or out-of-range number
    // shows at once: 2, 2, 3 would already differ at l = 1.
    for (int l = 1; l <= k.n; ++l) EXPECT_EQ(tries[l - 1], l) << Nom_geom(k.g) << " " << k.n;
  }
  // the 8-point hexahedron
  const std::vector<int> hex8 = {8, 4, 2, 6, 7, 3, 1, 5};
  // The sorting check accepts any permutation, so this explicit list is what fixes the order
  // itself: rank 1 must give point 8 and rank 8 must give point 5.
  for (int l = 1; l <= 8; ++l) EXPECT_EQ(Isovaleurs_Gid::Ordre_pt_Gid(HEXAEDRE, 8, l), hex8[l - 1]) << l;
}

// ------------------------------------------------------------------ a 2D mesh

// A square of two triangles in 2D; every node is moved by (x + y, 2 y) at t+dt.
class IsovaleursGid2D : public ::testing::Test
{
 protected:
  // This member is declared first so that it is built before the two orders and destroyed after
  // them; they are handed pointers to its meshes and references.
  Calcul c{2};
  std::unique_ptr<Element> prototype;  // the program's first triangle
  Mail_initiale_Gid mail;
  Isovaleurs_Gid iso;
  // Null until Choix has run. Visu and Resultats dereference it, so a test has to call Choix
  // before either of them.
  std::unique_ptr<CVisuLu> cvisu;
  std::map<std::string, const double*> globales;
  List_io<TypeQuelconque> vecteurs;
  // The numbers of the meshes to write, passed to both orders; SetUp leaves the single mesh 1 in
  // it.
  Tableau<int> tab_mail;

  void SetUp() override
  {
    ParaGlob::Init_temps(ParaAlgoControle::Variables_de_temps());
    ParaAlgoControle().Modif_Temps(0.);
    tab_mail.Change_taille(1);
    tab_mail(1) = 1;
    kvtest::CaptureCout(
        [&] { prototype.reset(Element::Choix_element(0, 0, TRIANGLE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "")); });
    RepertoireTemporaire::Ecrire("t.kor", "nom_maillage t\nnoeuds\n4 NOEUDS\n1 0 0\n2 1 0\n3 1 1\n4 0 1\n"
                                          "elements\n2 ELEMENTS\n1 TRIANGLE LINEAIRE 1 2 3\n"
                                          "2 TRIANGLE LINEAIRE 1 3 4\n");
    c.Lit("< t.kor\nTYPE_DE_CALCUL\n");
    // This has to come before the loop, which writes the coordinates at t+dt of the nodes.
    c.mails->Travail_tdt();
    for (int i = 1; i <= 4; ++i)
    {
      Noeud& noe = c.mails->Noeud_LesMaille(1, i);
      const Coordonnee& p = noe.Coord0();
      // With this map node 2 at (1, 0) stays in place, while node 3 goes from (1, 1) to (2, 2) and
      // node 4 from (0, 1) to (1, 2): both have the displacement (1, 1).
      noe.Change_coord2(Coordonnee(p(1) + p(2), 2 * p(2)));
    }
  }
  // Initialises both orders and reads the iso-value block; returns the console.
  std::string Choix(const std::string& bloc)
  {
    // The order of the steps matters: the initial mesh order is initialised, then joined to the
    // iso-value order, which is initialised in its turn, and the block is read last so that its
    // choices are not made on an order still without its meshes.
    return kvtest::CaptureCout([&] {
      mail.Initialisation(&c.para, c.mails.get(), &c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          OrdreVisu::PREMIER_INCRE, 0, globales, vecteurs, false);
      iso.Jonction_MaillageInitiale(&mail);
      iso.Initialisation(&c.para, c.mails.get(), &c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         OrdreVisu::PREMIER_INCRE, 0, globales, vecteurs, false);
      cvisu = std::make_unique<CVisuLu>(bloc, false);
      iso.Lecture_parametres_OrdreVisu(*cvisu->lec);
    });
  }
  void Visu(OrdreVisu::EnumTypeIncre type, int incre)
  {
    UtilLecture& lec = *cvisu->lec;
    kvtest::CaptureCout([&] {
      // The mesh order runs before the iso-value order it was joined to, with the same increment.
      // The callers open the initial and result files beforehand.
      mail.ExeOrdre(&c.para, tab_mail, c.mails.get(), false, &c.refs, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, lec, type, incre, false, globales, vecteurs);
      iso.ExeOrdre(&c.para, tab_mail, c.mails.get(), false, &c.refs, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr, lec, type, incre, false, globales, vecteurs);
    });
  }
  std::string Resultats()
  {
    // Both files are closed before the text is read, otherwise the end of the results could still
    // be waiting in a buffer. After this call nothing more can be written without opening them
    // again.
    cvisu->lec->Fermeture_fichier_initial_Gid();
    cvisu->lec->Fermeture_fichier_resultat_Gid();
    return Contenu("calc_Gid.res");
  }
};

// The lone 1 is the mesh number that the choices after it apply to. Each dof name is followed by
// its flag, 1 for the variation and 0 for the value. The end mark of the command file follows the
// block, so the reader finds a record after it.
const char* const kBlocX1X2 =
    "debut_isovaleur_Gid\n actif 1\n transfert_aux_noeuds 0\n 1\n"
    " debut_tableau_ddl_aux_noeuds X1 1 X2 1 fin_tableau_ddl_aux_noeuds\n"
    "fin_isovaleur_Gid\nfin_fichier_commande_visu\n";

TEST_F(IsovaleursGid2D, VecteurX1X2AuxNoeudsAvecTroisComposantes)
{
  // A refused block would leave the order without these choices and the comparisons below would
  // fail for a less obvious reason.
  EXPECT_EQ(Choix(kBlocX1X2).find("Erreur"), std::string::npos);
  cvisu->lec->Ouverture_fichier_initial_Gid();
  cvisu->lec->Ouverture_fichier_resultat_Gid();
  Visu(OrdreVisu::PREMIER_INCRE, 0);
  Visu(OrdreVisu::DERNIER_INCRE, 1);
  const std::string res = Resultats();
  // The fatal checks inside this helper return from the helper only, so a missing stored file
  // still lets the two precise searches below run.
  ExpectAttendu("vecteur_2D_aux_noeuds.res", res);
  EXPECT_NE(res.find("\n ResultDescription \"Xi\" Vector \n  ComponentNames  \"X1\", \"X2\", \"X3\"\n"),
            std::string::npos)
      << res;
  // node 3 at (1, 1) moves by (1, 1): two components and the pad of the third
  EXPECT_NE(res.find("\n3            1            1   0.   "), std::string::npos) << res;
}

TEST_F(IsovaleursGid2D, BlocCVisuEcritPuisReluDonneLesMemesChoix)
{
  // X2 is named before X1 on purpose, with different flags: an implementation that sorted the dofs
  // without moving the flags along would exchange the two answers.
  Choix("debut_isovaleur_Gid\n actif 1\n transfert_aux_noeuds 1\n 1\n"
        " debut_tableau_ddl_aux_noeuds X2 0 X1 1 fin_tableau_ddl_aux_noeuds\n"
        " debut_tableau_ddl_aux_elements SIG11 EPS22 fin_tableau_ddl_aux_elements\n"
        " deb_list_GrandEvoluee_element CONTRAINTE_COURANTE fin_list_GrandEvoluee_element\n"
        "fin_isovaleur_Gid\nfin_fichier_commande_visu\n");
  ASSERT_EQ(iso.Tabnoeud_type_ddl_retenu()(1).size(), 2u);
  // The command file is switched to writing before the order writes its block, and Relire then
  // gives back the text that was written.
  cvisu->Ecrire();
  kvtest::CaptureCout([&] { iso.Ecriture_parametres_OrdreVisu(*cvisu->lec); });
  const std::string bloc = cvisu->Relire();
  ExpectAttendu("bloc_isovaleur.CVisu", bloc);
  // read back by a fresh order
  Isovaleurs_Gid relu;
  kvtest::CaptureCout([&] {
    relu.Initialisation(&c.para, c.mails.get(), &c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        OrdreVisu::PREMIER_INCRE, 0, globales, vecteurs, false);
    // The written text holds the block of this order, so the end mark of the command file is added
    // to close what the fresh order reads.
    cvisu->Relecture(bloc + "\nfin_fichier_commande_visu\n");
    relu.Lecture_parametres_OrdreVisu(*cvisu->lec);
  });
  EXPECT_EQ(relu.Actif(), iso.Actif());
  EXPECT_EQ(relu.Transfert_aux_noeuds(), iso.Transfert_aux_noeuds());
  // The equality above would also hold if both orders had lost the option; this confirms that the
  // 1 given in the first block survived the round trip.
  EXPECT_TRUE(relu.Transfert_aux_noeuds());
  EXPECT_EQ(relu.Tabnoeud_type_ddl_retenu()(1), iso.Tabnoeud_type_ddl_retenu()(1));
  EXPECT_EQ(relu.Choix_var_ddl()(1), iso.Choix_var_ddl()(1));
  EXPECT_EQ(relu.Tabelement_type_ddl_retenu()(1), iso.Tabelement_type_ddl_retenu()(1));
  // For the evolving quantities only the number of choices is compared, not the quantities
  // themselves.
  EXPECT_EQ(relu.Tabelement_evoluee_retenue()(1).size(), iso.Tabelement_evoluee_retenue()(1).size());
  EXPECT_EQ(relu.Tabnoeud_evoluee_retenue()(1).size(), iso.Tabnoeud_evoluee_retenue()(1).size());
  // the flags went with their dofs: X1 a variation, X2 a value, whatever the order read
  const List_io<Ddl_enum_etendu>& d = relu.Tabnoeud_type_ddl_retenu()(1);
  const List_io<bool>& v = relu.Choix_var_ddl()(1);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d.front().Enum(), X1);
  EXPECT_TRUE(v.front());
  EXPECT_FALSE(v.back());
}

TEST_F(IsovaleursGid2D, NumeroDeMaillageHorsDesMaillagesRefuseAvantToutIndice)
{
  Choix(kBlocX1X2);
  // Two chosen dofs are the reference for the checks below. The refused blocks name X2 alone, so
  // if one of them were applied the count would no longer have to be 2.
  ASSERT_EQ(iso.Tabnoeud_type_ddl_retenu()(1).size(), 2u);
  struct Cas
  {
    const char* numero;
    const char* message;
  };
  // With one mesh recorded, 1 is the only valid number; 0 and 2 are the nearest values on either
  // side and -3 covers a negative one.
  const Cas cas[] = {{"0", "le numero de maillage est trop petit !! nombre lu 0"},
                     {"-3", "le numero de maillage est trop petit !! nombre lu -3"},
                     {"2", "le numero de maillage est trop grand !! nombre lu 2 alors que nb_maillage enregistre: 1"}};
  for (const Cas& k : cas)
  {
    std::string console;
    console = kvtest::CaptureCout([&] {
      cvisu->Relecture(std::string("debut_isovaleur_Gid\n actif 1\n ") + k.numero +
                       "\n debut_tableau_ddl_aux_noeuds X2 0 fin_tableau_ddl_aux_noeuds\n"
                       "fin_isovaleur_Gid\nfin_fichier_commande_visu\n");
      iso.Lecture_parametres_OrdreVisu(*cvisu->lec);
    });
    EXPECT_NE(console.find(k.message), std::string::npos) << console;
    EXPECT_NE(console.find("Erreur en lecture des parametres pour les isovaleurs a partir d'un fichier .CVisu"),
              std::string::npos);
    // the earlier choice stays; the reader stands after the block
    EXPECT_EQ(iso.Tabnoeud_type_ddl_retenu()(1).size(), 2u) << k.numero;
    EXPECT_NE(cvisu->lec->ligne_filtree_CVisu.find("fin_fichier_commande_visu"), std::string::npos);
  }
  // no stop of the run was spent on these refusals: the first error exit is still the first
  EXPECT_TRUE(kvtest::Leve<ErrSortie>([] { Sortie(1); }));
}

TEST(IsovaleursGidDefauts, MaillageSansElementPasseSansMessage)
{
  std::map<std::string, const double*> globales;
  List_io<TypeQuelconque> vecteurs;
  Calcul vide(2);
  // Two nodes and no element: a mesh that can be read but has no element to ask for its available
  // quantities.
  RepertoireTemporaire::Ecrire("v.kor", "nom_maillage v\nnoeuds\n2 NOEUDS\n1 0 0\n2 1 0\nelements\n0 ELEMENTS\n");
  vide.Lit("< v.kor\nTYPE_DE_CALCUL\n");
  Isovaleurs_Gid o;
  const std::string console = kvtest::CaptureCout([&] {
    o.Initialisation(&vide.para, vide.mails.get(), &vide.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     OrdreVisu::PREMIER_INCRE, 0, globales, vecteurs, false);
    // The two menus are called directly, with no answers prepared, so they must find by themselves
    // that there is nothing to propose and return silently.
    o.ChoixIsovaleur_evoluee_noeud("de");
    o.ChoixIsovaleur_tensorielle_ptinteg("de");
  });
  EXPECT_EQ(console, "");
  EXPECT_TRUE(o.Tabnoeud_evoluee_retenue()(1).empty());
}

TEST_F(IsovaleursGid2D, MenuToutChoisitChaqueGrandeurDisponibleEnVariation)
{
  // The text has no iso-value block, only the end of the command file, so the order stays inactive
  // and the menu alone is responsible for what is checked afterwards.
  Choix("fin_fichier_commande_visu\n");
  EXPECT_FALSE(iso.Actif());
  std::string console;
  {
    // a number outside the menu, then everything, then the end
    kvtest::CinScript reponses("12\n2\nf\n");
    console = kvtest::CaptureCout([&] { iso.ChoixOrdre(); });
  }
  EXPECT_NE(console.find("\n Erreur on attendait un entier entre 3 et 11 !!, "), std::string::npos) << console;
  EXPECT_TRUE(iso.Actif());
  EXPECT_TRUE(iso.Sortie_ddl_1D_en_y());
  EXPECT_FALSE(iso.Transfert_aux_noeuds());
  const List_io<Ddl_enum_etendu>& choisis = iso.Tabnoeud_type_ddl_retenu()(1);
  ASSERT_FALSE(choisis.empty());
  EXPECT_NE(std::find(choisis.begin(), choisis.end(), Ddl_enum_etendu(X1, "-")), choisis.end());
  // The flags form a list parallel to the dofs, matched by position, so the two sizes must agree
  // before the flags mean anything.
  EXPECT_EQ(iso.Choix_var_ddl()(1).size(), choisis.size());
  for (bool v : iso.Choix_var_ddl()(1)) EXPECT_TRUE(v);
  // the end of the input leaves the menu with the order active
  Isovaleurs_Gid autre;
  // This order was never initialised and gets no input at all. Its menu must return at the end of
  // the input instead of asking for ever.
  kvtest::CinScript vide("");
  kvtest::CaptureCout([&] { autre.ChoixOrdre(); });
  EXPECT_TRUE(autre.Actif());
}

// The value-or-variation question of a dof named at the nodes: "1" chooses the variation
// between t=0 and t, "0" the value, another answer asks again; the position X1 brings its
// components, each with the answer; a dof chosen twice keeps the last answer.
TEST_F(IsovaleursGid2D, DdlNommeChoisiEnVariationSurUnEtEnValeurSurZero)
{
  Choix("fin_fichier_commande_visu\n");
  // The third field counts the answers refused on the way: in the third case "2" and "oui" are
  // both rejected before "1" is taken, hence 2.
  struct Cas
  {
    const char* reponses;
    List_io<bool> drapeaux;
    int redemandes;
  };
  const Cas cas[] = {
      {"X1\n1\nf\n", {true, true}, 0},
      {"X1\n0\nf\n", {false, false}, 0},
      {"X1\n2\noui\n1\nf\n", {true, true}, 2},
      {"X1\n1\nX1\n0\nf\n", {false, false}, 0},
      {"X1\n0\nX1\n1\nf\n", {true, true}, 0},
  };
  // Naming X1 alone is expected to choose both components of the position in dimension 2, which is
  // why each list of flags has two entries.
  const List_io<Ddl_enum_etendu> x1x2 = {Ddl_enum_etendu(X1, "-"), Ddl_enum_etendu(X2, "-")};
  for (const Cas& k : cas)
  {
    std::string console;
    {
      kvtest::CinScript reponses(std::string("ef\n") + k.reponses);
      console = kvtest::CaptureCout([&] { iso.ChoixIsovaleur_noeud(" "); });
    }
    EXPECT_EQ(iso.Tabnoeud_type_ddl_retenu()(1), x1x2) << k.reponses;
    EXPECT_EQ(iso.Choix_var_ddl()(1), k.drapeaux) << k.reponses;
    int n = 0;
    // Each search restarts one character after the previous match, so every occurrence of the
    // message is counted once and the loop ends when none is left.
    for (std::string::size_type p = console.find("\n mauvais choix, recommencez"); p != std::string::npos;
         p = console.find("\n mauvais choix, recommencez", p + 1))
      ++n;
    EXPECT_EQ(n, k.redemandes) << k.reponses;
  }
}

TEST_F(IsovaleursGid2D, DdlEtenduNommeLuDansSonConteneur)
{
  // a named extended dof chosen in the block: the reading gives every node its container;
  // its own value where set, 0 elsewhere, never the base dof of its kind
  const Ddl_enum_etendu masse("masse_relax_dyn");
  ASSERT_FALSE(masse.Nom_vide());
  Choix("debut_isovaleur_Gid\n actif 1\n 1\n"
        " debut_tableau_ddl_etendu_aux_noeuds masse_relax_dyn fin_tableau_ddl_etendu_aux_noeuds\n"
        "fin_isovaleur_Gid\nfin_fichier_commande_visu\n");
  ASSERT_EQ(iso.Tabnoeud_type_ddlEtendu_retenu()(1).size(), 1u);
  // The container must exist on all four nodes before the values are set below, so the test stops
  // here if the reading of the block did not create it.
  for (int n = 1; n <= 4; ++n) ASSERT_TRUE(c.mails->Noeud_LesMaille(1, n).Existe_ici_ddlEtendu(masse)) << n;
  // Nodes 1 and 3 receive 10 x 1 + 0.5 = 10.5 and 10 x 3 + 0.5 = 30.5. Nodes 2 and 4 are left
  // alone so that the file can show the default value beside them.
  for (int n : {1, 3}) c.mails->Noeud_LesMaille(1, n).ModifDdl_etendu(masse).Valeur() = 10. * n + 0.5;
  cvisu->lec->Ouverture_fichier_initial_Gid();
  cvisu->lec->Ouverture_fichier_resultat_Gid();
  Visu(OrdreVisu::PREMIER_INCRE, 0);
  Visu(OrdreVisu::DERNIER_INCRE, 1);
  const std::string res = Resultats();
  EXPECT_NE(res.find("\n ResultDescription \"masse_relax_dyn\" Scalar "), std::string::npos) << res;
  EXPECT_NE(res.find("\n1         10.5 "), std::string::npos) << res;
  // Node 2 has its container but was given no value. Its coordinates are (1, 0), so a 1 here would
  // point to the base dof being read in place of the extended one.
  EXPECT_NE(res.find("\n2            0 "), std::string::npos) << res;
  EXPECT_NE(res.find("\n3         30.5 "), std::string::npos) << res;
}
