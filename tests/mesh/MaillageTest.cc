// The mesh object, the .kor reader and the .kor/.lis writer.

#include <cstdlib>
#include <list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <iomanip>
#include <iostream>

#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "TextesReprise.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceNE.h"

namespace {

// A test element kind that reads its node numbers, as many as the kind has nodes, over as
// many records as needed.
class ElemLu : public ElementFactice
{
 public:
  // The node count comes from the registered kind, not from the record, so
  // LectureDonneesParticulieres knows when to stop and Lecture_base_info has something to check
  // the stored count against.
  ElemLu(int mail, int num, Enum_interpol interpol, Enum_geom geom, EnumElemTypeProblem pb, const std::string& infos,
         int nbne)
      : ElementFactice(mail, num, interpol, geom, pb, infos), nb_noeuds(nbne)
  {
  }
  // Element 3 of kor_plaque shows the path: nine numbers are wanted, 1 3 9 7 come from the first
  // line, the fifth extraction fails at the end of that line, NouvelleDonnee loads the next one
  // and the same slot is tried again, giving 2.
  void LectureDonneesParticulieres(UtilLecture* entree, Tableau<Noeud*>* tab) override
  {
    tab_noeud.Change_taille(nb_noeuds);
    for (int i = 1; i <= nb_noeuds; ++i)
    {
      int k = 0;
      while (!(*entree->flot_donnee >> k))
      {
        // Only an exhausted record may call for the next one. A failure with text still in the
        // stream, such as a word in place of a number, stops here instead of being skipped along
        // with the rest of the line.
        KV_VERIF(entree->flot_donnee->eof(), "\n numero de noeud illisible ");
        entree->NouvelleDonnee();
      }
      // The element stores the pointer held by the mesh's node table, so the nodes must already be
      // in that table and a change to a node is seen through both. The number is used directly as
      // a 1-based index.
      tab_noeud(i) = (*tab)(k);
    }
  }
  // The copy keeps the dynamic type, and nb_noeuds with it. A copy made as a plain ElementFactice
  // would lose the reading and restart methods of this class.
  Element* Nevez_copie() const override { return new ElemLu(*this); }
  // Restart record: the node numbers (case 1) and the volume (both cases).
  void Ecriture_base_info(std::ostream& sort, int cas) override
  {
    if (cas == 1)
    {
      sort << "noeuds: " << tab_noeud.Taille();
      for (int i = 1; i <= tab_noeud.Taille(); ++i)
        sort << " " << tab_noeud(i)->Num_noeud();
    }
    // Seventeen significant digits are enough for a double to come back bit for bit. The restart
    // tests compare volumes with EXPECT_EQ, so fewer digits would break them.
    sort << " volume= " << std::setprecision(17) << Volume() << " ";
  }
  // Must mirror Ecriture_base_info token by token. Each label is read into mot and dropped, so it
  // has to end with a blank in the record: "noeuds: 3 1 2 5 volume= 0.5" gives a count, three node
  // numbers, then the volume.
  void Lecture_base_info(std::istream& ent, const Tableau<Noeud*>* tab, int cas) override
  {
    std::string mot;
    if (cas == 1)
    {
      int n = 0;
      ent >> mot >> n;
      // Checked before tab_noeud is sized, so that a record belonging to another kind cannot give
      // the element a number of nodes its kind does not have.
      KV_VERIF(n == nb_noeuds, "\n nombre de noeuds de l'element faux ");
      tab_noeud.Change_taille(n);
      for (int i = 1; i <= n; ++i)
      {
        int k = 0;
        ent >> k;
        tab_noeud(i) = (*tab)(k);
      }
    }
    double v = 0.;
    ent >> mot >> v;
    Change_volume(v);
  }
  int nb_noeuds;
};

// Builder of one test kind, registered at construction.
class ConsLu : public Element::ConstrucElement
{
 public:
  ConsLu(Enum_geom g, Enum_interpol i, EnumElemTypeProblem pb, const std::string& infos, int nbne)
      : geom(g), interpol(i), probleme(pb), variante(infos), nb(nbne)
  {
    // The registry entry is given the address of this builder, so the object has to stay in place
    // as long as elements may be made. The instances below have static storage for that reason.
    // The infos text is part of the entry, which lets a variant such as "_cm4pti" be asked for by
    // name.
    Element::Enregistre_type(Element::NouvelleTypeElement(g, i, pb, this, infos), "ElemLu");
  }
  // Interpolation comes before geometry in the ElemLu constructor but after it in this class. The
  // two have different enumeration types, so swapping them by mistake does not compile.
  Element* NouvelElement(int mail, int num) override { return new ElemLu(mail, num, interpol, geom, probleme, variante, nb); }
  bool Element_possible() override { return true; }
  Enum_geom geom;
  Enum_interpol interpol;
  EnumElemTypeProblem probleme;
  std::string variante;
  int nb;
};

// Namespace-scope objects register their kinds during static initialisation, before the tests run.
// A .kor record naming a pair that is not registered is refused, which the "PENTAEDRE CUBIQUE"
// cases below rely on.
ConsLu cons_tria(TRIANGLE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "", 3);
ConsLu cons_seg(SEGMENT, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "", 2);
// Same geometry and interpolation as cons_seg, so only the problem separates them: "SEGMENT
// LINEAIRE THERMIQUE 3 6" must reach this one.
ConsLu cons_seg_th(SEGMENT, LINEAIRE, THERMIQUE, "", 2);
ConsLu cons_quad9(QUADRANGLE, QUADRACOMPL, MECA_SOLIDE_DEFORMABLE, "_cm4pti", 9);
ConsLu cons_tria_axi(TRIA_AXI, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "", 3);
// Registered, yet its problem is one that Maillage refuses. AffectationDansUneTablePleine builds
// an element of this kind directly to get that refusal.
ConsLu cons_fluide(SEGMENT, QUADRATIQUE, MECA_FLUIDE, "", 3);

// A mesh of nine nodes holding every test kind (one split over two records), with a .lis
// holding every kind of reference that a .lis can carry.
const char* const kor_plaque =
    "nom_maillage plaque   # commentaire\n"
    "noeuds\n"
    "9 NOEUDS\n"
    "1 0. 0. 0.\n"
    "2 1. 0. 0.\n"
    "3 2. 0. 0.5\n"
    "4 0. 1. 0.\n"
    "5 1. 1. 0.\n"
    "6 2. 1. 0.\n"
    "7 0.1 2. 0.\n"
    "8 1. 2. 0.333333333333333314829616256247\n"
    "9 2. 2. -1.25e-3\n"
    "N_bas 1 2 3\n"
    "elements\n"
    "4 ELEMENTS\n"
    "1 TRIANGLE LINEAIRE 1 2 5\n"
    "2 SEGMENT LINEAIRE THERMIQUE 3 6\n"
    "3 QUADRANGLE QUADRACOMPL _cm4pti 1 3 9 7\n"
    "   2 6 8 4 5\n"
    "4 SEGMENT LINEAIRE MECA_SOLIDE_DEFORMABLE 7 8\n";
// The first letter of a name decides the kind of reference. The first reading test checks the
// resulting indicators: N gives 1, E 2, F 3, A 4, P 5, G 6 and L 8.
const char* const lis_plaque =
    "E_tri 1\n"
    "F_haut 3 1\n"
    "A_bord 1 2 3 4\n"
    "P_coin 3 1\n"
    "G_pts 3 4\n"
    "L_ar 3 1 2\n"
    "N_milieu 5\n";

// Members are destroyed in reverse order, so the mesh goes first, then the reader, the references
// and last the name map that the mesh was built with. Keep mail declared after noms and refs.
struct CalculMaillage
{
  std::map<std::string, int> noms;
  LesReferences refs;
  std::unique_ptr<UtilLecture> lec;
  std::unique_ptr<Maillage> mail;
  std::string sortie;
};

// Reads mesh number nmail from calc.info (written with the given text) into c.
void Lit(CalculMaillage& c, const std::string& info, int nmail = 1)
{
  // The steps follow a fixed order: the file is written before it is opened, a first record is
  // loaded before LectureMaillage looks at it, and the references know the name map before a mesh
  // is read into them.
  RepertoireTemporaire::Ecrire("calc.info", info);
  c.lec = Lecteur("calc");
  {
    // The capture ends with this block, so what opening the file prints stays out of c.sortie and
    // standard output is back to its former buffer when it is redirected below.
    kvtest::CoutCapture capture;
    c.lec->OuvrirFichier();
  }
  c.lec->NouvelleDonnee();
  c.refs.MiseAJourMap(c.noms);
  // The name "." asks for a generated one, which the reading then replaces. The mesh is stored in
  // c before anything is read, so a test can still inspect it after Lit has thrown, as
  // NombreAuDelaDuFichierNeDimensionneRien does.
  c.mail = std::make_unique<Maillage>(c.noms, nmail, ParaGlob::Dimension(), ".");
  // The output is kept in c.sortie and, when the reading stops, passed on to whoever
  // watches standard output.
  std::ostringstream tampon;
  std::streambuf* ancien = std::cout.rdbuf(tampon.rdbuf());
  try
  {
    c.mail->LectureMaillage(c.lec.get(), c.refs);
  }
  catch (...)
  {
    // The former buffer must be back before the exception leaves. tampon is local, and std::cout
    // would otherwise go on pointing at a destroyed buffer. Restoring it first also makes the next
    // print reach an outer capture instead of tampon.
    std::cout.rdbuf(ancien);
    c.sortie = tampon.str();
    std::cout << c.sortie;
    throw;
  }
  std::cout.rdbuf(ancien);
  c.sortie = tampon.str();
}

class MaillageLecture : public ::testing::Test
{
 protected:
  // Lit takes the dimension of the mesh from the static ParaGlob::Dimension(), so this object has
  // to exist before the first mesh is built.
  ParaGlob para{3};
  RepertoireTemporaire rep;
};

TEST_F(MaillageLecture, LitLesNoeudsLesElementsEtLesReferences)
{
  RepertoireTemporaire::Ecrire("source.kor", kor_plaque);
  RepertoireTemporaire::Ecrire("source.lis", lis_plaque);
  CalculMaillage c;
  Lit(c, "< source.kor\n< source.lis\nTYPE_DE_CALCUL\n");
  const Maillage& m = *c.mail;
  // LectureMaillage has to read one record too far to know that the mesh is finished. It must
  // leave that record in the reader, or the next block of the .info file would lose its keyword.
  EXPECT_NE(c.lec->ligne_filtree.find("TYPE_DE_CALCUL"), std::string::npos);  // left for the next reader
  EXPECT_EQ(m.NomDuMaillage(), "plaque");
  EXPECT_EQ(c.noms.size(), 1u);
  EXPECT_EQ(c.noms.at("plaque"), 1);
  ASSERT_EQ(m.Nombre_noeud(), 9);
  EXPECT_DOUBLE_EQ(m.Noeud_mail(3).Coord0()(3), 0.5);
  EXPECT_DOUBLE_EQ(m.Noeud_mail(9).Coord0()(3), -1.25e-3);
  ASSERT_EQ(m.Nombre_element(), 4);
  EXPECT_EQ(m.Element_mail(2).Id_TypeProblem(), THERMIQUE);
  EXPECT_EQ(m.Element_mail(3).Signature_element().infos_annexes, "_cm4pti");
  const Tableau<Noeud*>& q = m.Element_mail(3).Tab_noeud_const();
  ASSERT_EQ(q.Taille(), 9);
  // The first line of the record holds four numbers, 1 3 9 7, so slot 5 is the first one taken
  // from the continuation line and slot 9 the last.
  EXPECT_EQ(q(5)->Num_noeud(), 2);  // the record goes on over two lines
  EXPECT_EQ(q(9)->Num_noeud(), 5);
  // Compares addresses, not values: the second node of element 4 has to be the very object stored
  // in slot 8 of the mesh.
  EXPECT_EQ(&m.Element_mail(4).Noeud_elt(2)->Coord0(), &m.Noeud_mail(8).Coord0());
  // Four elements but two problems, since the three mechanical ones count once. Each problem has
  // its representative unknown at the same index: X1 for the first, TEMP for the second.
  EXPECT_EQ(m.Types_de_problemes().Taille(), 2);
  EXPECT_EQ(m.Ddl_representatifs_des_physiques()(1), X1);
  EXPECT_EQ(m.Ddl_representatifs_des_physiques()(2), TEMP);
  // Node references, then references of every kind, then the whole-mesh ones.
  EXPECT_EQ(c.refs.Trouve("N_bas", 1).Indic(), 1);
  EXPECT_EQ(c.refs.Trouve("E_tri", 1).Indic(), 2);
  EXPECT_EQ(c.refs.Trouve("F_haut", 1).Indic(), 3);
  EXPECT_EQ(c.refs.Trouve("A_bord", 1).Indic(), 4);
  EXPECT_EQ(c.refs.Trouve("P_coin", 1).Indic(), 5);
  EXPECT_EQ(c.refs.Trouve("G_pts", 1).Indic(), 6);
  EXPECT_EQ(c.refs.Trouve("L_ar", 1).Indic(), 8);
  // E_tout and N_tout are not in lis_plaque. The reading adds them itself, with one entry per
  // element and per node.
  EXPECT_EQ(static_cast<const ReferenceNE&>(c.refs.Trouve("E_tout", 1)).Taille(), 4);
  EXPECT_EQ(static_cast<const ReferenceNE&>(c.refs.Trouve("N_tout", 1)).Taille(), 9);
  // The printed form.
  const std::string texte = kvtest::CaptureCout([&] { m.Affiche(); });
  EXPECT_NE(texte.find("\n\t\t*** DONNEES DU MAILLAGE ***\n\nnom du maillage : plaque , Dimension : 3"
                       "\n types_de_problemes: 2 MECA_SOLIDE_DEFORMABLE THERMIQUE"
                       "\n type_de_ddl_associes: 2 X1 TEMPNombre de noeuds : 9\nNombre d'elements : 4\n\nNoeud 1 :\n"),
            std::string::npos)
      << texte;
  EXPECT_NE(texte.find("Element 4 :\n"), std::string::npos);
  // Index node -> elements: node 5 is in the triangle and the quadrangle, once each.
  Maillage& mm = *c.mail;
  const auto& ind = mm.Indice();
  // Node 5 belongs to elements 1 (1 2 5) and 3, node 8 to elements 3 and 4 (7 8). An element
  // listed twice for a node would give 3.
  EXPECT_EQ(ind(5).size(), 2u);
  EXPECT_EQ(ind(8).size(), 2u);
}

TEST_F(MaillageLecture, EcritPuisRelitALIdentique)
{
  RepertoireTemporaire::Ecrire("source.kor", kor_plaque);
  RepertoireTemporaire::Ecrire("source.lis", lis_plaque);
  CalculMaillage a;
  Lit(a, "< source.kor\n< source.lis\nTYPE_DE_CALCUL\n");
  // The output files take the name of the mesh, not that of the file it was read from: source.kor
  // comes back as plaque.kor.
  kvtest::CaptureCout([&] { a.mail->Affiche_dans_kor_lis(a.refs, TEMPS_0); });
  ASSERT_TRUE(RepertoireTemporaire::Existe("plaque.kor"));
  ASSERT_TRUE(RepertoireTemporaire::Existe("plaque.lis"));
  const std::string kor = RepertoireTemporaire::Lire("plaque.kor");
  EXPECT_NE(kor.find("\n nom_maillage plaque    #  nom du maillage\n"), std::string::npos);
  // Seventeen decimals after the leading digit bring a double back exactly, which is why the
  // coordinates below are compared with EXPECT_EQ. Node 8, with its 0.333..., depends on it.
  EXPECT_NE(kor.find("\n     3 2.00000000000000000e+00 0.00000000000000000e+00 5.00000000000000000e-01 "),
            std::string::npos)
      << kor;
  // The two source lines of this element become one on output, with the variant kept between the
  // interpolation and the node numbers.
  EXPECT_NE(kor.find("\n     3 QUADRANGLE QUADRACOMPL _cm4pti  1 3 9 7 2 6 8 4 5 "), std::string::npos) << kor;
  EXPECT_NE(kor.find("\n     1 TRIANGLE LINEAIRE   1 2 5 "), std::string::npos) << kor;
  // The thermal problem has to be written out, while the triangle's record above carries no
  // problem name. Left out here, the record could also stand for the mechanical segment.
  EXPECT_NE(kor.find("\n     2 SEGMENT LINEAIRE THERMIQUE   3 6 "), std::string::npos) << kor;

  // b has its own name map, so "plaque" can be registered again while mesh a still exists. Sharing
  // one map would end in the duplicate name error.
  CalculMaillage b;
  Lit(b, "< plaque.kor\n< plaque.lis\nTYPE_DE_CALCUL\n");
  const Maillage& ma = *a.mail;
  const Maillage& mb = *b.mail;
  EXPECT_EQ(mb.NomDuMaillage(), "plaque");
  ASSERT_EQ(mb.Nombre_noeud(), ma.Nombre_noeud());
  for (int i = 1; i <= ma.Nombre_noeud(); ++i)
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(mb.Noeud_mail(i).Coord0()(k), ma.Noeud_mail(i).Coord0()(k)) << "noeud " << i << " x" << k;
  ASSERT_EQ(mb.Nombre_element(), ma.Nombre_element());
  for (int e = 1; e <= ma.Nombre_element(); ++e)
  {
    EXPECT_TRUE(mb.Element_mail(e).Signature_element() == ma.Element_mail(e).Signature_element()) << "element " << e;
    const Tableau<Noeud*>& ta = ma.Element_mail(e).Tab_noeud_const();
    const Tableau<Noeud*>& tb = mb.Element_mail(e).Tab_noeud_const();
    ASSERT_EQ(tb.Taille(), ta.Taille());
    for (int j = 1; j <= ta.Taille(); ++j)
      EXPECT_EQ(tb(j)->Num_noeud(), ta(j)->Num_noeud());
  }
  EXPECT_EQ(RecordRefs(b.refs), RecordRefs(a.refs));

  // Written again, the files are the same.
  kvtest::CaptureCout([&] { b.mail->Affiche_dans_kor_lis(b.refs, TEMPS_0); });
  // The first writing started from hand-made text, the second from the program's own output, so
  // equality shows that the written form is stable from then on.
  EXPECT_EQ(RepertoireTemporaire::Lire("plaque.kor"), kor);
}

TEST_F(MaillageLecture, PremierMaillageSansNomEtNumerosRemplaces)
{
  CalculMaillage c;
  // Positions win over the numbers read: nodes 10 and 20 become 1 and 2, and element 5 becomes 1.
  // The connectivity already uses the positions, hence "1 2" and not "10 20".
  Lit(c, "noeuds\n2\n10 0 0 0\n20 1 0 0\nelements\n1\n5 SEGMENT LINEAIRE 1 2\nTYPE_DE_CALCUL\n");
  EXPECT_EQ(c.mail->NomDuMaillage(), "premier_maillage");
  // The generated name the mesh had before the reading must leave the map once the final name is
  // known, or a later mesh would find it taken.
  EXPECT_EQ(c.noms.count("pas_de_nom"), 0u);
  EXPECT_EQ(c.mail->Noeud_mail(2).Num_noeud(), 2);
  EXPECT_EQ(c.mail->Element_mail(1).Num_elt_const(), 1);
  EXPECT_NE(c.sortie.find("warning : le numero de l'element lue  5 est different du numero "), std::string::npos);
  // References are filed under a mesh number. Only mesh 1 was read, so asking for E_tout under
  // number 2 finds nothing.
  EXPECT_FALSE(c.refs.Existe("E_tout", 2));
}

TEST_F(MaillageLecture, MaillageDeNoeudsSeulsLaisseLeMaillageSuivant)
{
  CalculMaillage c;
  // There is no elements section: the next nom_maillage ends the mesh. That record has to stay in
  // the reader for the following mesh, and N_tout is made while E_tout is not.
  Lit(c, "nom_maillage a\nnoeuds\n1\n1 0 0 0\nnom_maillage b\nnoeuds\n");
  EXPECT_EQ(c.mail->Nombre_element(), 0);
  EXPECT_NE(c.lec->ligne_filtree.find("nom_maillage b"), std::string::npos);
  EXPECT_TRUE(c.refs.Existe("N_tout", 1));
  EXPECT_FALSE(c.refs.Existe("E_tout", 1));
}

// The axisymmetry of the calculation is process-wide and cannot be undone: the reading runs
// in a child process.
TEST_F(MaillageLecture, AxisymetrieDecideeParLePremierElement)
{
  // The "threadsafe" style starts the test program again for the child instead of only forking it.
  // The axisymmetry set by the statement dies with the child and does not reach the other tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The parent sees only an exit code. The child therefore folds its three findings, that the
  // reading stopped, that axisymmetry was set and that the message was printed, into 0 for success
  // and 1 otherwise.
  EXPECT_EXIT(
      {
        CalculMaillage c;
        const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] {
          // Element 1 makes the whole calculation axisymmetric, so the plain triangle that follows
          // is the one refused. Both kinds are registered, so the refusal comes from the mix and
          // not from an unknown kind.
          Lit(c, "noeuds\n3\n1 0 0 0\n2 1 0 0\n3 0 1 0\nelements\n2\n1 TRIA_AXI LINEAIRE 1 2 3\n"
                 "2 TRIANGLE LINEAIRE 1 2 3\nTYPE_DE_CALCUL\n");
        });
        const bool ok = r.arrete && ParaGlob::AxiSymetrie() &&
                        r.sortie.find("**** erreur en definition de l'element 2 du maillage 1 nom= premier_maillage\n"
                                      "incoherence : l'espace de travail est axisymetrique (definit par les "
                                      "precedents elements) et l'element lu n'est pas axisymetrique !! ") !=
                            std::string::npos;
        std::_Exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// The axisymmetric kinds work in the meridian plane of a 3D space: in dimension 2 their
// record is refused before any element is made, naming it.
TEST(MaillageLectureDimension2, ElementAxisymetriqueRefuse)
{
  ParaGlob para(2);
  RepertoireTemporaire rep;
  // The axisymmetric record comes first, then after an ordinary triangle, so the message has to
  // name element 1 in one pass and element 2 in the other.
  for (const char* element : {"1 TRIA_AXI LINEAIRE 1 2 3", "1 TRIANGLE LINEAIRE 1 2 3\n2 TRIA_AXI LINEAIRE 1 2 3"})
  {
    SCOPED_TRACE(element);
    CalculMaillage c;
    // The one-line text has 25 characters and the two-line text 51, so a length above 30 tells
    // them apart. num serves both as the number of elements announced and as the number of the
    // element refused.
    const int num = std::string(element).size() > 30 ? 2 : 1;
    KV_EXPECT_EXCEPTION(Lit(c, std::string("nom_maillage m2\nnoeuds\n3\n1 0 0\n2 1 0\n3 0 1\nelements\n") +
                                   std::to_string(num) + "\n" + element + "\nTYPE_DE_CALCUL\n"),
                        UtilLecture::ErrNouvelleDonnee,
                        "\n **** erreur en lecture de l'element " + std::to_string(num) +
                            " du maillage m2 : un element axisymetrique (TRIA_AXI LINEAIRE) demande la dimension 3 ");
    // The refusal must come before the process-wide axisymmetry is switched on, since that could
    // not be undone for the tests that follow.
    EXPECT_FALSE(ParaGlob::AxiSymetrie());
  }
}

// Reading errors: each stops the reading with its message.
struct CasErreur
{
  const char* nom;
  const char* info;
  // Number 1 may go without a name and becomes "premier_maillage". From number 2 on a name is
  // required, which SansNomPourLeSecond checks.
  int nmail;
  bool exception;  // the reader's exception rather than the error exit
  const char* message;
};

class MaillageErreurs : public MaillageLecture, public ::testing::WithParamInterface<CasErreur>
{
};

TEST_P(MaillageErreurs, ArreteAvecSonMessage)
{
  const CasErreur& cas = GetParam();
  CalculMaillage c;
  // Takes the name "deja" in advance, so that NomDejaPris meets a clash with a single mesh. The
  // other cases use other names and are not touched by it.
  c.noms["deja"] = 7;
  if (cas.exception)
    KV_EXPECT_EXCEPTION(Lit(c, cas.info, cas.nmail), UtilLecture::ErrNouvelleDonnee, cas.message);
  else
    KV_EXPECT_STOP(Lit(c, cas.info, cas.nmail), cas.message);
}

const CasErreur cas_erreurs[] = {
    {"SorteInconnue", "noeuds\n2\n1 0 0 0\n2 1 0 0\nelements\n1\n1 PENTAEDRE CUBIQUE 1 2\n", 1, true,
     "Erreur dans le choix d'element ****** \nl'element : CUBIQUE PENTAEDRE n'est pas present dans le programme ! "},
    {"SansNomPourLeSecond", "noeuds\n1\n1 0 0 0\n", 2, true,
     "il n'y a pas de nom de maillage alors que c'est obligatoire !! "},
    {"PasDeNoeudsApresLeNom", "nom_maillage a\nelements\n", 1, true, " *** erreur dans la lecture des noeuds "},
    {"NomDejaPris", "nom_maillage deja\nnoeuds\n", 1, false, "plusieurs maillages ont le meme nom : deja"},
    {"NomRemonte", "nom_maillage ../dehors\nnoeuds\n", 1, false, "nom de maillage refuse : \"../dehors\""},
    {"NomAbsolu", "nom_maillage /tmp/x\nnoeuds\n", 1, false, "nom de maillage refuse"},
    {"NomOption", "nom_maillage -x\nnoeuds\n", 1, false, "nom de maillage refuse"},
    {"NombreNegatif", "noeuds\n-5 NOEUDS\n", 1, true, "erreur dans la lecture du nombre de noeuds"},
    {"NombreIllisible", "noeuds\nNOEUDS\n", 1, true, "erreur dans la lecture du nombre de noeuds"},
    {"ElementsNegatifs", "noeuds\n1\n1 0 0 0\nelements\n-1\n", 1, true, "erreur dans la lecture du nombre d'elements"},
};

// GoogleTest accepts only letters, digits and underscores in these names and wants them distinct,
// so keep that in mind for the nom field of a new case.
INSTANTIATE_TEST_SUITE_P(Tous, MaillageErreurs, ::testing::ValuesIn(cas_erreurs),
                         [](const ::testing::TestParamInfo<CasErreur>& i) { return std::string(i.param.nom); });

// A count far beyond what the file holds sizes no table: the reading ends at the end of the
// file, as for any missing record.
TEST_F(MaillageLecture, NombreAuDelaDuFichierNeDimensionneRien)
{
  struct Cas
  {
    const char* info;
    // In the first case one node record is read but the section is never completed, so the table
    // stays empty: 0. In the second the node section is complete with its 1 node, and only the
    // elements run out.
    int nb_noeuds;  // nodes in the table once the reading stopped
  };
  for (const Cas& cas : {Cas{"noeuds\n2000000000 NOEUDS\n1 0 0 0\n", 0},
                         Cas{"noeuds\n1\n1 0 0 0\nelements\n2000000000\n1 SEGMENT LINEAIRE 1 1\n", 1}})
  {
    CalculMaillage c;
    EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>([&] { Lit(c, cas.info); })) << cas.info;
    EXPECT_EQ(c.mail->Nombre_noeud(), cas.nb_noeuds) << cas.info;
    EXPECT_EQ(c.mail->Nombre_element(), 0) << cas.info;
  }
}

// ------------------------------------------------------------------ restart record

class MaillageRedemarrage : public MaillageLecture
{
 protected:
  void SetUp() override
  {
    RepertoireTemporaire::Ecrire("source.kor", kor_plaque);
    Lit(a, "< source.kor\nTYPE_DE_CALCUL\n");
    // Values such as 0.1 * 1 + 1 / 3 have no exact binary form, so they come back equal only if
    // the record carries enough digits. They also differ from one element to the next, which shows
    // up any mix-up.
    for (int e = 1; e <= a.mail->Nombre_element(); ++e)
      static_cast<ElemLu&>(a.mail->Element_mail(e)).Change_volume(0.1 * e + 1. / 3.);
    std::ostringstream s1, s2;
    kvtest::CaptureCout([&] {
      a.mail->Ecriture_base_info(s1, 1);
      a.mail->Ecriture_base_info(s2, 2);
    });
    record1 = s1.str();
    record2 = s2.str();
  }
  // A mesh as the collection builds it before reading a case 1 record.
  std::unique_ptr<Maillage> Vide(int nmail)
  {
    // Uses the fixture's own map and not a.noms, where "plaque" is already taken by the mesh that
    // wrote the record.
    return std::make_unique<Maillage>(noms, nmail, ParaGlob::Dimension(), ".");
  }
  void Compare(const Maillage& mb) const
  {
    const Maillage& ma = *a.mail;
    EXPECT_EQ(mb.NomDuMaillage(), ma.NomDuMaillage());
    // All comparisons are exact, with no tolerance: a restart has to give back the same state, not
    // a close one.
    EXPECT_EQ(mb.Types_de_problemes(), ma.Types_de_problemes());
    EXPECT_EQ(mb.Ddl_representatifs_des_physiques(), ma.Ddl_representatifs_des_physiques());
    ASSERT_EQ(mb.Nombre_noeud(), ma.Nombre_noeud());
    for (int i = 1; i <= ma.Nombre_noeud(); ++i)
      for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(mb.Noeud_mail(i).Coord0()(k), ma.Noeud_mail(i).Coord0()(k));
    ASSERT_EQ(mb.Nombre_element(), ma.Nombre_element());
    for (int e = 1; e <= ma.Nombre_element(); ++e)
    {
      EXPECT_TRUE(mb.Element_mail(e).Signature_element() == ma.Element_mail(e).Signature_element());
      EXPECT_EQ(mb.Element_mail(e).Volume(), ma.Element_mail(e).Volume());
      const Tableau<Noeud*>& tb = mb.Element_mail(e).Tab_noeud_const();
      for (int j = 1; j <= tb.Taille(); ++j)
      {
        EXPECT_EQ(tb(j)->Num_noeud(), ma.Element_mail(e).Tab_noeud_const()(j)->Num_noeud());
        // Equal numbers are not enough. The elements must point at the nodes of the mesh just
        // read, so that a later change to a node is seen by them.
        EXPECT_EQ(tb(j), &mb.Noeud_mail(tb(j)->Num_noeud()));
      }
    }
  }
  CalculMaillage a;
  std::string record1, record2;
  std::map<std::string, int> noms;
};

TEST_F(MaillageRedemarrage, Cas1PuisCas2ALIdentique)
{
  // The second pass puts foreign lines before the record. The reader has to skip them and find the
  // start of its own part.
  for (const std::string& tete : {std::string(), std::string("buf0_Maillages reste\nligne 1\nligne 2\n")})
  {
    // The first pass left "plaque" in the map. It has to go before the record, which carries the
    // same name, is read again.
    noms.clear();
    auto b = Vide(3);  // the record's number wins
    std::istringstream ent(tete + record1);
    kvtest::CaptureCout([&] { b->Lecture_base_info(ent, 1); });
    Compare(*b);
    EXPECT_EQ(b->Num_maillage(), 1);
    EXPECT_EQ(noms.size(), 1u);
    EXPECT_EQ(noms.at("plaque"), 1);
    EXPECT_EQ(b->Element_mail(3).Signature_element().infos_annexes, "_cm4pti");
    EXPECT_EQ(b->Element_mail(2).Id_TypeProblem(), THERMIQUE);

    // Case 2 brings back the values of an increment.
    for (int e = 1; e <= b->Nombre_element(); ++e)
      static_cast<ElemLu&>(b->Element_mail(e)).Change_volume(0.);
    // The volumes have just been set to 0, so Compare can pass again only if this record restores
    // them, for instance 0.1 + 1/3 for element 1.
    std::istringstream ent2(tete + record2);
    kvtest::CaptureCout([&] { b->Lecture_base_info(ent2, 2); });
    Compare(*b);
  }
}

TEST_F(MaillageRedemarrage, SansElement)
{
  Maillage vide(noms, 2, 3, "nu");
  std::ostringstream s;
  vide.Ecriture_base_info(s, 1);
  EXPECT_NE(s.str().find("nombre_total_element 0"), std::string::npos);
  // A second map, because "nu" is still held in the first one by the mesh that wrote the record.
  std::map<std::string, int> autres;
  Maillage b(autres, 2, 3, ".");
  std::istringstream ent(s.str());
  kvtest::CaptureCout([&] { b.Lecture_base_info(ent, 1); });
  EXPECT_EQ(b.NomDuMaillage(), "nu");
  EXPECT_EQ(b.Nombre_element(), 0);
  EXPECT_EQ(autres.count("pas_de_nom"), 0u);
}

struct CasRedemarrage
{
  const char* nom;
  int cas;
  const char* remplace;  // text of the case 1 or case 2 record replaced ...
  const char* par;       // ... by this one
  const char* message;
};

class MaillageRedemarrageErreurs : public MaillageRedemarrage, public ::testing::WithParamInterface<CasRedemarrage>
{
};

TEST_P(MaillageRedemarrageErreurs, ArreteAvecSonMessage)
{
  const CasRedemarrage& c = GetParam();
  std::string rec = c.cas == 1 ? record1 : record2;
  const std::size_t p = rec.find(c.remplace);
  // If the text to replace is missing, the record would be read unchanged and the case would test
  // nothing. A change of blanks in Ecriture_base_info shows up here, with the whole record
  // printed.
  ASSERT_NE(p, std::string::npos) << c.remplace << " not in\n" << rec;
  rec.replace(p, std::string(c.remplace).size(), c.par);
  std::unique_ptr<Maillage> b = Vide(1);
  // A case 2 record holds values only, for a mesh that already has its name and elements. The
  // intact case 1 record builds that mesh first.
  if (c.cas == 2)
  {
    std::istringstream ent1(record1);
    kvtest::CaptureCout([&] { b->Lecture_base_info(ent1, 1); });
  }
  std::istringstream ent(rec);
  KV_EXPECT_STOP(b->Lecture_base_info(ent, c.cas), c.message);
  // The missing end mark is left out because it is noticed after the last element, when the table
  // is already filled.
  if (c.cas == 1 && std::string(c.remplace) != "---fin_maillage---")
  {
    EXPECT_EQ(b->Nombre_element(), 0);  // nothing sized before every element was read
  }
}

// The texts to replace follow the exact spacing of the records, double blanks included. Only the
// first occurrence is changed, and the leading line break in "\n9 noeuds" keeps the match on the
// count itself.
const CasRedemarrage cas_redemarrage[] = {
    {"Dimension", 1, "dim= 3", "dim= 2", "Erreur : valeur de la dimension non coherente avec  l'espace de travail!"},
    {"NomRemonte", 1, "num= 1  plaque", "num= 1  ../plaque", "nom de maillage refuse : \"../plaque\""},
    {"SorteInconnue", 1, "element: 4 SEGMENT  LINEAIRE", "element: 4 PENTAEDRE CUBIQUE",
     "Erreur dans le choix d'element ****** \nl'element : CUBIQUE PENTAEDRE n'est pas present dans le programme ! "},
    {"NombreNegatif", 1, "\n9 noeuds", "\n-9 noeuds", "nombre de noeuds illisible ou negatif"},
    {"NombreAuDelaDuFichier", 1, "nombre_total_element 4", "nombre_total_element 2000000000",
     "Erreur : nom de geometrie"},  // the end mark read as the fifth element's head
    {"FinManquante1", 1, "---fin_maillage---", "num=", "Erreur : on a lue: num=, alors que l'on attendait ---fin_maillage--- !"},
    {"AutreNom", 2, "nomDuMail= plaque", "nomDuMail= autre",
     "Erreur : le nom du maillage lu (autre) n'est pas identique avec celui en cours (plaque) !! "},
    {"FinManquante2", 2, "---fin_maillage---", "nomDuMail=", "alors que l'on attendait ---fin_maillage--- !"},
};

INSTANTIATE_TEST_SUITE_P(Tous, MaillageRedemarrageErreurs, ::testing::ValuesIn(cas_redemarrage),
                         [](const ::testing::TestParamInfo<CasRedemarrage>& i) { return std::string(i.param.nom); });

TEST_F(MaillageRedemarrage, CasInconnus)
{
  std::ostringstream s;
  // The other tests use 1 for the whole mesh and 2 for the values of an increment. Any other
  // number tried here, 3 for writing and 0 for reading, has to stop.
  KV_EXPECT_STOP(a.mail->Ecriture_base_info(s, 3), "Erreur : valeur incorrecte du type de sauvegarde !");
  std::istringstream e(record1);
  KV_EXPECT_STOP(a.mail->Lecture_base_info(e, 0), "Erreur : valeur incorrecte du type de lecture !");
}

TEST(MaillageNom, NomsSurs)
{
  for (const char* bon : {"plaque", "cube_2", "a.b", "A-1", "x"})
    EXPECT_TRUE(Maillage::Nom_maillage_sur(bon)) << bon;
  // A name becomes the start of a file name, hence the refusal of separators, "..", a leading
  // dash, blanks, control characters and bytes outside ASCII. A single dot inside a name is
  // accepted, as in "a.b".
  for (const char* mauvais : {"", "../x", "a..b", "/tmp/x", "a/b", "a\\b", "-x", "a b", "a\tb", "a\x01", "caf\xc3\xa9"})
    EXPECT_FALSE(Maillage::Nom_maillage_sur(mauvais)) << mauvais;
}

// ------------------------------------------------------------------ the object

class MaillageObjet : public ::testing::Test
{
 protected:
  ParaGlob para{3};
  std::map<std::string, int> noms;
};

TEST_F(MaillageObjet, NomsGeneres)
{
  // An underscore is added until the name is free: "pas_de_nom" is taken, "pas_de_nom_" too, so
  // the mesh gets "pas_de_nom__".
  noms["pas_de_nom"] = 5;
  noms["pas_de_nom_"] = 6;
  Maillage m(noms, 1, 3, ".");
  EXPECT_EQ(m.NomDuMaillage(), "pas_de_nom__");
  EXPECT_EQ(noms.at("pas_de_nom__"), 1);
}

TEST_F(MaillageObjet, ConstructeurDeMorceauxRefuseNomEtNumeroPris)
{
  Maillage m(noms, 1, 3, "a");
  std::list<Noeud*> vide;
  KV_EXPECT_STOP(Maillage(noms, 3, vide, std::list<Element*>(), 2, "a"),
                 "erreur, le nom de maillage demande existe deja : a");
  KV_EXPECT_STOP(Maillage(noms, 3, vide, std::list<Element*>(), 1, "b"),
                 "*** erreur: le numero de maillage 1 est deja utilise pour le maillage a");
  // A refused construction must leave no trace: the map still holds only "a", and "b" was not
  // registered before the number was found to be taken.
  EXPECT_EQ(noms.size(), 1u);
}

TEST_F(MaillageObjet, ConstructeurDeMorceauxRenumerote)
{
  // The nodes come with numbers 5, 1, 7 and mesh number 9. Their place in the list decides, so
  // they become 1, 2, 3 of mesh 2, with a warning for the changed number 5.
  std::list<Noeud*> noeuds{new Noeud(5, 3, 9), new Noeud(1, 3, 9), new Noeud(7, 3, 9)};
  std::list<Element*> elements{new ElemLu(9, 3, LINEAIRE, SEGMENT, MECA_SOLIDE_DEFORMABLE, "", 2)};
  std::string sortie;
  std::unique_ptr<Maillage> m;
  sortie = kvtest::CaptureCout([&] { m = std::make_unique<Maillage>(noms, 3, noeuds, elements, 2, "b"); });
  EXPECT_EQ(m->Noeud_mail(1).Num_noeud(), 1);
  EXPECT_EQ(m->Noeud_mail(3).Num_noeud(), 3);
  EXPECT_EQ(m->Noeud_mail(2).Num_Mail(), 2);
  EXPECT_EQ(m->Element_mail(1).Num_elt_const(), 1);
  EXPECT_EQ(m->Element_mail(1).Num_maillage(), 2);
  EXPECT_NE(sortie.find("warning : le numero initial du noeud 5 est remplace par "), std::string::npos);
}

TEST_F(MaillageObjet, CopieIndependanteSousUnNouveauNom)
{
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("source.kor", kor_plaque);
  CalculMaillage c;
  Lit(c, "< source.kor\nTYPE_DE_CALCUL\n");
  KV_EXPECT_STOP(Maillage(c.noms, 2, "plaque", *c.mail), "erreur, le nom de maillage demande existe deja : plaque");
  Maillage copie(c.noms, 2, "copie", *c.mail);
  EXPECT_EQ(c.noms.at("copie"), 2);
  ASSERT_EQ(copie.Nombre_element(), 4);
  EXPECT_EQ(copie.Types_de_problemes().Taille(), 2);
  for (int e = 1; e <= 4; ++e)
  {
    EXPECT_EQ(copie.Element_mail(e).Num_maillage(), 2);
    const Tableau<Noeud*>& t = copie.Element_mail(e).Tab_noeud_const();
    for (int j = 1; j <= t.Taille(); ++j)
      EXPECT_EQ(t(j), &copie.Noeud_mail(t(j)->Num_noeud()));  // the copy's own nodes
  }
  // Coord0() gives access to the stored coordinates, so this changes the copy's node. The original
  // keeps 0, which it would not if both meshes shared the object.
  copie.Noeud_mail(1).Coord0()(1) = 42.;
  EXPECT_EQ(c.mail->Noeud_mail(1).Coord0()(1), 0.);
}

TEST_F(MaillageObjet, AffectationDansUneTablePleine)
{
  Maillage m(noms, 1, 3, "a");
  m.Change_nb_noeud(3);
  for (int i = 1; i <= 3; ++i)
    m.Affectation_noeud(*new Noeud(i, 3, 1));
  // The three slots are full and number 2 is already used. The node is added at the end instead of
  // replacing the present one: the table grows to 4 and the node is renumbered 4.
  Noeud* n = new Noeud(2, 3, 1);
  const std::string sortie = kvtest::CaptureCout([&] { m.Affectation_noeud(*n); });
  EXPECT_EQ(m.Nombre_noeud(), 4);
  EXPECT_EQ(&m.Noeud_mail(4), n);
  EXPECT_EQ(n->Num_noeud(), 4);
  EXPECT_NE(sortie.find("warning : le numero initial du noeud 2 est remplace par "), std::string::npos);

  m.Change_nb_element(1);
  Element* fluide = new ElemLu(1, 1, QUADRATIQUE, SEGMENT, MECA_FLUIDE, "", 3);
  KV_EXPECT_STOP(m.Affectation_element(*fluide), "n'est pas pris en compte !");
}

TEST_F(MaillageObjet, EcritureEn2DEtATdt)
{
  // Built after the fixture's ParaGlob, this one brings the dimension down to 2 for the test.
  ParaGlob p2(2);
  RepertoireTemporaire rep;
  Maillage m(noms, 1, 2, "plan");
  m.Change_nb_noeud(1);
  Coordonnee x(2);
  x(1) = 1.5;
  x(2) = -2.;
  m.Affectation_noeud(*new Noeud(1, x, 1));
  LesReferences refs;
  kvtest::CaptureCout([&] { m.Affiche_dans_kor_lis(refs, TEMPS_tdt); });  // no coordinates at t+dt: initial ones
  const std::string kor = RepertoireTemporaire::Lire("plan.kor");
  // Node records have three coordinates even for a plane mesh, so the missing z is written as 0.
  EXPECT_NE(kor.find("\n     1 1.50000000000000000e+00 -2.00000000000000000e+00 0.00000000000000000e+00 \n"),
            std::string::npos)
      << kor;
  EXPECT_NE(kor.find("\n    0  ELEMENTS     # definition du nombre d'elements"), std::string::npos);
  EXPECT_FALSE(RepertoireTemporaire::Existe("plan.lis"));  // no reference table for this mesh
}

}  // namespace
