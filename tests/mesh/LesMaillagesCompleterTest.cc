// Element data on the meshes: the order of the families, the blocks each element of a
// reference receives, the laws, the refusals, and the anisotropy frames sent again.

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CollectionLue.h"
#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "blocks/DiversStockage.h"
#include "elements/ElemMeca.h"
#include "frame/ParaGlob.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/framework/LoiAbstraiteGeneral.h"
#include "mesh/LesMaillages.h"
#include "nodes/ReferenceNE.h"
#include "reference_elements/GeomHexalin.h"

namespace {

// What the recording elements received, call by call: "<mesh>.<element> <operation>
// <names> | <reals>".
std::vector<std::string>& Journal()
{
  // A function-local static is built on first use, so the elements and the tests reach the same
  // list through the returned reference. Donnees empties it at construction, which keeps the calls
  // of one case out of the next.
  static std::vector<std::string> j;
  return j;
}
// First names of the blocks the recording elements refuse ("hourglass": the hourglass
// control).
std::set<std::string>& Refuses()
{
  // Same arrangement as Journal(): one set shared by the elements that consult it and the tests
  // that fill it. An empty set means that the recording elements accept everything.
  static std::set<std::string> r;
  return r;
}

// Turns a block into one comparable string: names first, a space after each, then the bar, then
// the values, a space before each. Names "epaisseurs" and "_" with the value 0.1 give "epaisseurs
// _ | 0.1"; a block without values ends on the bar itself, which is why some expected lines stop
// at "|".
std::string Texte(const BlocGen& b)
{
  std::ostringstream s;
  for (int i = 1; i <= b.DimNom(); ++i) s << b.Nom(i) << " ";
  s << "|";
  for (int i = 1; i <= b.DimVal(); ++i) s << " " << b.Val(i);
  return s.str();
}

// A linear hexahedron of its own kind ("_completer_essai") that records every datum it
// is given and refuses the blocks named in Refuses().
class HexaEnregistreur : public ElementFactice
{
 public:
  // The kind string must be the same here, in the registration made by Construc and in the element
  // lines written by BarreInfo, since it sets this hexahedron apart from the program's own, whose
  // kind is left empty.
  HexaEnregistreur(int mail, int num)
      : ElementFactice(mail, num, LINEAIRE, HEXAEDRE, MECA_SOLIDE_DEFORMABLE, "_completer_essai", &Geom(),
                       "HexaEnregistreur")
  {
  }
  static GeomHexalin& Geom()
  {
    // One geometry serves the whole set of recording elements. Being static, it exists as soon as
    // a constructor asks for its address and outlives the elements that keep using it.
    static GeomHexalin g(8);
    return g;
  }
  // Reads the eight node numbers that BarreInfo puts after the kind, and keeps pointers to the
  // nodes of the mesh table, so neighbouring elements share their common nodes.
  void LectureDonneesParticulieres(UtilLecture* e, Tableau<Noeud*>* noeuds) override
  {
    tab_noeud.Change_taille(8);
    for (int i = 1; i <= 8; ++i)
    {
      int nb = 0;
      *e->flot_donnee >> nb;
      // The number read is used directly as an index, so the numbers in the mesh file must run
      // from 1 without gaps, as BarreInfo writes them.
      tab_noeud(i) = (*noeuds)(nb);
    }
  }
  // Answers as the caller expects from an element: itself when the block is taken, null when it is
  // refused.
  Element* Complete(BlocGen& bloc, LesFonctions_nD*) override
  {
    // The call is noted before the refusal is decided, so a refused block still leaves its line.
    // The refusal test relies on this to see which element stopped the pass.
    Note("Complete " + Texte(bloc));
    // The key is the first name of the block, the family name such as "sections", so a refusal
    // covers the family whatever the value or function given.
    return Refuses().count(bloc.Nom(1)) ? nullptr : this;
  }
  // Nothing is kept of the law here beyond its name in the journal.
  void DefLoi(LoiAbstraiteGeneral* loi) override { Note("DefLoi " + Nom(loi)); }
  Element* Complet_Hourglass(LoiAbstraiteGeneral* loi, const BlocGen& bloc) override
  {
    // The law can be null: a STABHOURGLASS_NON_DEFINIE record is sent without one even though it
    // names acier, and Nom() then writes "null".
    Note("Hourglass " + Nom(loi) + " " + Texte(bloc));
    // The fixed word is needed because the first name of this block is the kind of stabilisation,
    // not the family, so the lookup by Nom(1) used in Complete would not fit.
    return Refuses().count("hourglass") ? nullptr : this;
  }
  // Noted under another word than Complete, so that the journal tells frames sent again from
  // frames sent the first time.
  void Mise_a_jour_repere_anisotropie(BlocGen& bloc, LesFonctions_nD*) override { Note("Repere " + Texte(bloc)); }
  Element* Nevez_copie() const override { return new HexaEnregistreur(*this); }

  // Factory of the recording element. Its constructor enters it in the element registry, after
  // which a mesh file can name the kind "_completer_essai".
  class Construc : public Element::ConstrucElement
  {
   public:
    Construc()
    {
      // The registry receives the address of this object, so the factory has to live as long as
      // meshes are read; a namespace-scope instance provides that.
      Element::Enregistre_type(
          Element::NouvelleTypeElement(HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, this, "_completer_essai"),
          "HexaEnregistreur");
    }
    Element* NouvelElement(int mail, int num) override { return new HexaEnregistreur(mail, num); }
    bool Element_possible() override { return true; }
  };

 private:
  // Prefixes the line with mesh and element numbers: element 2 of mesh 1 gives "1.2 ". The tests
  // compare these first four characters to know who was called.
  void Note(const std::string& quoi) const
  {
    Journal().push_back(std::to_string(Num_maillage()) + "." + std::to_string(Num_elt_const()) + " " + quoi);
  }
  static std::string Nom(const LoiAbstraiteGeneral* loi) { return loi ? Nom_comp(loi->Id_comport()) : "null"; }
};
// Constructing this object is what registers the kind. It happens during static initialisation,
// before the tests read their meshes; nothing else refers to the variable, yet removing it would
// make the kind unknown.
HexaEnregistreur::Construc construc_enregistreur;

// A bar of n unit hexahedra along x, of the kind info (empty: the program's own).
std::string BarreInfo(const std::string& nom, int n, const std::string& info)
{
  // The text holds the mesh name, the nodes, then the elements. A bar of n elements has n + 1
  // sections of 4 nodes, so n = 2 gives 12 nodes.
  std::ostringstream s;
  s << "nom_maillage " << nom << "\nnoeuds\n" << 4 * (n + 1) << " NOEUDS\n";
  int num = 0;
  // Nodes are numbered with x running fastest, then y, then z. The formula of no() below and the
  // node references written by Donnees depend on this order.
  for (int k = 0; k <= 1; ++k)
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= n; ++i) s << ++num << " " << i << " " << j << " " << k << "\n";
  s << "elements\n" << n << " ELEMENTS\n";
  // Number of the node at (i, j, k), the inverse of the loops above. With n = 2, the nodes at x =
  // 0 are 1, 4, 7 and 10, the content of N_x0 for the mesh essai; with n = 1 they are 1, 3, 5 and
  // 7, as for reel.
  auto no = [n](int i, int j, int k) { return 1 + i + (n + 1) * j + 2 * (n + 1) * k; };
  // The face z = 0 is listed by going round it, then the face z = 1 in the same order. For n = 2
  // the first element is 1 2 5 4 7 8 11 10.
  for (int e = 0; e < n; ++e)
    s << e + 1 << " HEXAEDRE LINEAIRE " << info << " " << no(e, 0, 0) << " " << no(e + 1, 0, 0) << " "
      << no(e + 1, 1, 0) << " " << no(e, 1, 0) << " " << no(e, 0, 1) << " " << no(e + 1, 0, 1) << " "
      << no(e + 1, 1, 1) << " " << no(e, 1, 1) << "\n";
  return s.str();
}

// The materials section, placed after the choix_materiaux records that name acier.
const char* const ACIER = "materiaux\nacier ISOELAS\n  210000. 0.3\n";

// The functions of the position the data name (a datum naming a function the registry
// does not hold is refused before the elements see it).
const char* const FONCTIONS_DES_DONNEES =
    "les_fonctions_nD\n"
    "f_sec FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= X1 un_argument= X2 un_argument= X3\n"
    "  fct= 1.+0.*X1+0.*X2+0.*X3\nfin_parametres_fonction_expression_litterale_\n"
    "f_ep FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= X1 un_argument= X2 un_argument= X3\n"
    "  fct= 0.1+0.*X1+0.*X2+0.*X3\nfin_parametres_fonction_expression_litterale_\n";

// Mesh 1 "essai": two recording elements; mesh 2 "reel": one hexahedron of the program.
// The command file gives the meshes, the material lines (the reel mesh is always of
// steel), the materials, the element data, then the load section.
struct Donnees
{
  // Order of use: c reads the meshes and holds the reader, then lois and stock take the rest of
  // the same command file.
  kvtest::CollectionLue c;
  LesLoisDeComp lois;
  DiversStockage stock;

  // muet: the reading's output is swallowed (else it goes to whoever captures it)
  explicit Donnees(const std::string& donnees, const std::string& lignes_materiaux = "", bool muet = true)
  {
    // Both shared lists are emptied here, so a test must fill Refuses() after building its
    // Donnees; a refusal set before would be lost.
    Journal().clear();
    Refuses().clear();
    RepertoireTemporaire::Ecrire("essai.kor", BarreInfo("essai", 2, "_completer_essai"));
    // E_21 lists element 2 before element 1 on purpose: the journal then shows whether a pass
    // follows the order of the reference or that of the mesh.
    RepertoireTemporaire::Ecrire("essai.lis", "N_x0 1 4 7 10\nE_tout 1 2\nE_2 2\nE_21 2 1\n");
    RepertoireTemporaire::Ecrire("reel.kor", BarreInfo("reel", 1, ""));
    RepertoireTemporaire::Ecrire("reel.lis", "N_x0 1 3 5 7\nE_tout 1\n");
    c.Lit("< essai.kor\n< essai.lis\n< reel.kor\n< reel.lis\n" + std::string(FONCTIONS_DES_DONNEES) +
          "choix_materiaux\nnom_mail= reel E_tout acier\n" +
          lignes_materiaux + ACIER + donnees + "charges\n");
    // a reference file cannot give an empty reference
    c.refs.Ajout_reference(new ReferenceNE("E_vide", 1, 2));
    // The laws are read before the element data because both move the same reader forward and the
    // sections come in that order in the file.
    const auto lit = [&] {
      lois.LecturelesLoisDeComp(*c.lec, c.refs, c.courbes, c.fonctions);
      stock.Lecture1(*c.lec, c.refs);
    };
    // A capture here would keep the output from an outer one, so a test that checks what a failed
    // reading prints passes muet = false.
    if (muet)
      kvtest::CaptureCout(lit);
    else
      lit();
  }
  // Sends what was read to the elements. It is kept apart from the construction so that a test can
  // set refusals or alter stock in between.
  void Completer() { c.M().Completer(&stock, &lois, &c.fonctions); }
  // reel is mesh 2 because its file is included second. The cast to a reference throws if the
  // element is not an ElemMeca, rather than handing back a null pointer.
  ElemMeca& Reel() { return dynamic_cast<ElemMeca&>(c.M().Element_LesMaille(2, 1)); }
};

using Lignes = std::vector<std::string>;

}  // namespace

// Checks the whole sequence of calls at once. The sections are given almost in reverse, so a pass
// that followed the command file would produce another journal.
TEST(LesMaillagesCompleter, FamillesDansLeurOrdreEtBlocsEnvoyes)
{
  // the lists come in another order than the families
  Donnees d("repere_anisotropie_\nnom_mail= essai E_2 rep1 orthonorme_ par_fonction_nD_ x f_rep\n"
            "statistique_sur_RefNoeuds_\nnom_mail= essai N_x0 un_ddl_etendu_ X1\n"
            "stabilisation_transvers_membrane_biel_\n"
            "nom_mail= essai E_2 STABMEMBRANE_BIEL_PREMIER_ITER une_valeur_numerique_ 0.1 beta_ 2. fin_bloc_gene_\n"
            "integrale_sur_volume_\nnom_mail= essai E_2 un_ddl_etendu_ SIG11\n"
            "hourglass_gestion_\nnom_mail= essai E_2 STABHOURGLASS_PAR_COMPORTEMENT acier 0.01\n"
            "nom_mail= essai E_2 STABHOURGLASS_NON_DEFINIE acier 0.5\n"
            "masse_volumique\nnom_mail= essai E_2 7800\nnom_mail= reel E_tout 7850\n"
            "largeurs\nnom_mail= essai E_2 3.\n"
            "epaisseurs\nnom_mail= essai E_2 0.1\nnom_mail= essai E_tout 0.2\n"
            "variation_section\nnom_mail= essai E_2 0.5\n"
            "sections\nnom_mail= essai E_2 une_fonction_nD_ f_sec\n"
            "dilatation_thermique\nnom_mail= essai E_21 1.\n",
            "nom_mail= essai E_2 acier\n");
  kvtest::CaptureCout([&] { d.Completer(); });
  // Within a family the records keep their order: element 2 gets the thickness 0.1 from E_2, then
  // 0.2 from E_tout, so the later record comes last. A function takes the place of "_" and leaves
  // the value 0. The density of reel and the statistic leave no line, the first going to an
  // element that does not record and the second bearing on nodes.
  const Lignes attendu = {
      "1.2 Complete dilatation_thermique _ | 1",
      "1.1 Complete dilatation_thermique _ | 1",
      "1.2 DefLoi ISOELAS",
      "1.2 Complete sections f_sec | 0",
      "1.2 Complete variation_section | 0.5",
      "1.2 Complete epaisseurs _ | 0.1",
      "1.1 Complete epaisseurs _ | 0.2",
      "1.2 Complete epaisseurs _ | 0.2",
      "1.2 Complete largeurs _ | 3",
      "1.2 Complete masse_volumique _ | 7800",
      "1.2 Hourglass ISOELAS STABHOURGLASS_PAR_COMPORTEMENT | 0.01 0",
      "1.2 Hourglass null STABHOURGLASS_NON_DEFINIE | 0.5 0",
      "1.2 Complete integrale_sur_volume_ un_ddl_etendu_ SIG11 int_vol_essai_E_2_ddl_etendu_SIG11 | 1",
      "1.2 Complete stabilisation_transvers_membrane_biel_ STABMEMBRANE_BIEL_PREMIER_ITER une_valeur_numerique_ 0.1 "
      "beta_ 2. |",
      "1.2 Complete repere_anisotropie_ rep1 orthonorme_ par_fonction_nD_ f_rep |",
  };
  EXPECT_EQ(Journal(), attendu);
  // the program's hexahedron shares the registry's law and took its density
  EXPECT_EQ(d.Reel().LoiDeComportement(), d.lois.PtLoi_abstraite("acier"));
  // This value is checked on the element itself, since the program's hexahedron writes nothing in
  // the journal.
  EXPECT_DOUBLE_EQ(d.Reel().Masse_volumique(), 7850.);
  // the integral and the statistic are declared and published
  EXPECT_NE(d.c.para.GrandeurGlobal("int_vol_essai_E_2_ddl_etendu_SIG11"), nullptr);
  // The published name is built from the mesh, the reference and the quantity, so two requests
  // differing in one of them stay distinct.
  EXPECT_NE(d.c.para.GrandeurGlobal("statistique_essai_N_x0_ddl_etendu_X1"), nullptr);

  // the frames sent again, and only them
  Journal().clear();
  // The journal was emptied just before; without that, the lines of the first pass would hide
  // whether other families are sent again.
  d.c.M().Mise_a_jour_repere_anisotropie(&d.stock, &d.c.fonctions);
  EXPECT_EQ(Journal(), Lignes{"1.2 Repere repere_anisotropie_ rep1 orthonorme_ par_fonction_nD_ f_rep |"});
}

// The mesh essai has neither material nor data here, so not even DefLoi may be called on its
// elements. The hexahedron of reel still gets its law, from the record that Donnees always writes.
TEST(LesMaillagesCompleter, SansDonneesLesElementsRestentCommeLus)
{
  Donnees d("");
  kvtest::CaptureCout([&] { d.Completer(); });
  EXPECT_TRUE(Journal().empty());
  d.c.M().Mise_a_jour_repere_anisotropie(&d.stock, &d.c.fonctions);
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(d.Reel().LoiDeComportement(), d.lois.PtLoi_abstraite("acier"));
}

TEST(LesMaillagesCompleter, UneReferenceDeNoeudsRefuseeALaLecture)
{
  // the reading refuses the node reference on its record, before any mesh is completed
  const std::string genre = " : la reference N_x0 est une reference de noeuds (type 1) alors que la section ";
  // The expected text stops before the line number, so one ending serves sections whose records
  // are laid out differently.
  const std::string elements = " porte sur des references d'elements (nom commencant par E), fichier calc.info ligne ";
  struct Cas
  {
    std::string donnees, materiaux, message;
  };
  // The material case goes through the second field, because its record belongs under
  // choix_materiaux, and has a wording of its own. The last case is the reverse of the others: an
  // element reference in a section that wants nodes.
  const Cas cas[] = {
      {"dilatation_thermique\nnom_mail= essai N_x0 1.\n", "", genre + "dilatation_thermique" + elements},
      {"", "nom_mail= essai N_x0 acier\n",
       "la ref de materiau = N_x0 n'est pas une reference d'elements (type 1, une reference d'elements a un nom "
       "commencant par E), fichier calc.info ligne "},
      {"sections\nnom_mail= essai N_x0 1.\n", "", genre + "sections" + elements},
      {"variation_section\nnom_mail= essai N_x0 1.\n", "", genre + "variation_section" + elements},
      {"epaisseurs\nnom_mail= essai N_x0 1.\n", "", genre + "epaisseurs" + elements},
      {"largeurs\nnom_mail= essai N_x0 1.\n", "", genre + "largeurs" + elements},
      {"masse_volumique\nnom_mail= essai N_x0 1.\n", "", genre + "masse_volumique" + elements},
      {"hourglass_gestion_\nnom_mail= essai N_x0 STABHOURGLASS_PAR_COMPORTEMENT acier 0.01\n", "",
       genre + "hourglass_gestion_" + elements},
      {"stabilisation_transvers_membrane_biel_\nnom_mail= essai N_x0 STABMEMBRANE_BIEL_PREMIER_ITER "
       "une_valeur_numerique_ 0.1\n",
       "", genre + "stabilisation_transvers_membrane_biel_" + elements},
      {"repere_anisotropie_\nnom_mail= essai N_x0 rep1 orthonorme_ par_fonction_nD_ x f_rep\n", "",
       genre + "repere_anisotropie_" + elements},
      {"integrale_sur_volume_\nnom_mail= essai N_x0 un_ddl_etendu_ SIG11\n", "",
       genre + "integrale_sur_volume_" + elements},
      {"statistique_sur_RefNoeuds_\nnom_mail= essai E_2 un_ddl_etendu_ X1\n", "",
       " : la reference E_2 est une reference d'elements (type 2) alors que la section statistique_sur_RefNoeuds_ "
       "porte sur des references de noeuds (nom commencant par N), fichier calc.info ligne "},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.message);
    // The exception leaves the constructor of Donnees, so no object remains and Completer is never
    // called. The reading is not muted, which lets the message through.
    KV_EXPECT_EXCEPTION(Donnees(c.donnees, c.materiaux, false), UtilLecture::ErrNouvelleDonnee, c.message);
  }
}

TEST(LesMaillagesCompleter, UnElementQuiRefuseArreteLePassage)
{
  struct Cas
  {
    const char* refus;
    std::string donnees, message;
  };
  // Ending without a place, used by the hourglass control; the variation of section spells out its
  // own, with the element described in three separate words.
  const std::string fin = "\n element HEXAEDRELINEAIRE\n LesMaillages::Completer( etc ... \n";
  // a value or a function: the element refused, its reference and the record that gave it
  const std::string fin_lieu = "\n element HEXAEDRELINEAIRE\n reference E_21, element 2 du maillage essai, fichier "
                               "calc.info ligne 20\n LesMaillages::Completer( etc ... \n";
  // The hourglass message shows the record as it was read, with three names and one value, whereas
  // the element is handed the law apart and a block with one name and two values.
  const Cas cas[] = {
      {"dilatation_thermique", "dilatation_thermique\nnom_mail= essai E_21 1.\n",
       "\n erreur la dilatation thermique n'est pas adapte a l'element " + fin_lieu},
      {"sections", "sections\nnom_mail= essai E_21 1.\n",
       "\n erreur la section n'est pas adapte a l'element " + fin_lieu},
      {"variation_section", "variation_section\nnom_mail= essai E_21 1.\n",
       "\n erreur la variation de section n'est pas adapte a l'element \n element HEXAEDRE LINEAIRE "
       "MECA_SOLIDE_DEFORMABLE\n LesMaillages::Completer( etc ... \n"},
      {"epaisseurs", "epaisseurs\nnom_mail= essai E_21 1.\n",
       "\n erreur l'epaisseur n'est pas adapte a l'element " + fin_lieu},
      {"largeurs", "largeurs\nnom_mail= essai E_21 1.\n",
       "\n erreur la largeur n'est pas adapte a l'element " + fin_lieu},
      {"masse_volumique", "masse_volumique\nnom_mail= essai E_21 1.\n",
       "\n erreur la masse volumique n'est pas adapte a l'element " + fin_lieu},
      {"hourglass", "hourglass_gestion_\nnom_mail= essai E_21 STABHOURGLASS_PAR_COMPORTEMENT acier 0.01\n",
       "\n erreur la gestion d'hourglass: 1 essai tab_nom 3 E_21 STABHOURGLASS_PAR_COMPORTEMENT acier tab_valeur 1 "
       "0.01   n'est pas adapte a l'element " +
           fin},
  };
  for (const Cas& c : cas)
  {
    // Built anew for each case, and before the refusal is set, since the construction clears
    // Refuses().
    Donnees d(c.donnees);
    Refuses().insert(c.refus);
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { d.Completer(); });
    EXPECT_TRUE(r.arrete) << c.refus;
    // The message must open the output. substr shortens itself to what is there, so a shorter
    // output gives a plain mismatch.
    EXPECT_EQ(r.sortie.substr(0, c.message.size()), c.message);
    // the first element of the reference (number 2) refused: number 1 was never reached
    ASSERT_EQ(Journal().size(), 1u) << c.refus;
    // The size asserted just above guarantees that this first line exists.
    EXPECT_EQ(Journal()[0].substr(0, 4), "1.2 ");
  }
  // the stabilisation and the frames do not look at the answer
  Donnees d("stabilisation_transvers_membrane_biel_\nnom_mail= essai E_21 STABMEMBRANE_BIEL_PREMIER_ITER "
            "une_valeur_numerique_ 0.1\n"
            "repere_anisotropie_\nnom_mail= essai E_21 rep1 orthonorme_ par_fonction_nD_ x f_rep\n");
  // Both blocks are declared refused, yet the pass has to go on to its end: two elements times two
  // blocks make the 4 lines expected below, where a stop at the first refusal would leave 1.
  Refuses() = {"stabilisation_transvers_membrane_biel_", "repere_anisotropie_"};
  kvtest::CaptureCout([&] { d.Completer(); });
  EXPECT_EQ(Journal().size(), 4u);
}

// The same refusal coming from a real element instead of a scripted one, and with a function
// instead of a value: the message names the reference and the record in the same way.
TEST(LesMaillagesCompleter, LHexaedreDuProgrammeRefuseUneEpaisseur)
{
  Donnees d("epaisseurs\nnom_mail= reel E_tout une_fonction_nD_ f_ep\n");
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { d.Completer(); });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("\n erreur l'epaisseur n'est pas adapte a l'element \n element HEXAEDRELINEAIRE\n "
                          "reference E_tout, element 1 du maillage reel, fichier calc.info ligne 20\n "
                          "LesMaillages::Completer( etc ... \n"),
            std::string::npos)
      << r.sortie;
}

// Puts into the storage a block that has neither value nor function, then checks that the pass
// stops on it with the message of its family.
TEST(LesMaillagesCompleter, BlocSansValeurNiFonction)
{
  struct Cas
  {
    const char* etiquette;
    const char* message;
  };
  const Cas cas[] = {
      {"dilatation_thermique ", "\n *** erreur de definition de la dilatation les infos lues ne sont pas correctes: "},
      {"sections ", "\n *** erreur de definition de la section les infos lues ne sont pas correctes: "},
      {"epaisseurs ", "\n *** erreur de definition de l'epaisseur les infos lues ne sont pas correctes: "},
      {"largeurs ", "\n *** erreur de definition de la largeur les infos lues ne sont pas correctes: "},
      {"masse_volumique ", "\n *** erreur de definition de la masse volumique les infos lues ne sont pas correctes: "},
  };
  for (const Cas& c : cas)
  {
    Donnees d("");
    // a block with neither can only come from a restart record
    std::ostringstream sort;
    // An empty storage is written to obtain a valid record, in which the family under test appears
    // as its label followed by the count 0.
    DiversStockage().Ecriture_base_info(sort, 1);
    std::string record = sort.str();
    const std::string vide = std::string(c.etiquette) + "0 ";
    // The count 0 becomes 1 and is followed by one block on E_2 of essai marked no_val_. If the
    // label were not found, replace would throw, so a change of the record format cannot pass
    // unnoticed.
    record.replace(record.find(vide), vide.size(), std::string(c.etiquette) + "1 1 essai E_2  no_val_   ");
    std::istringstream ent(record);
    d.stock.Lecture_base_info(ent, 1);
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { d.Completer(); });
    EXPECT_TRUE(r.arrete) << c.etiquette;
    const std::string message = std::string(c.message) + "\n nom_mail= essai\n reference = E_2 pas_de_valeur_affectee ";
    EXPECT_EQ(r.sortie.substr(0, message.size()), message);
    // The stop comes before the block is offered to an element.
    EXPECT_TRUE(Journal().empty());
  }
}

TEST(LesMaillagesCompleter, MateriauSansLoi)
{
  {
    // an empty reference never looks its law up
    Donnees d("", "nom_mail= essai E_vide absent\n");
    // The law absent does not exist, but E_vide has no element to give it to, so the pass must end
    // normally.
    EXPECT_FALSE(kvtest::ExecuteJusquArret([&] { d.Completer(); }).arrete);
  }
  // The two levels stand on either side of the threshold: the trace of the calling method is
  // printed above 5, so it must be missing at 5 and present at 6.
  for (int niveau : {5, 6})
  {
    Donnees d("", "nom_mail= essai E_21 absent\n");
    ParaGlob::param->Change_niveau_impression(niveau);
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { d.Completer(); });
    // Put back before the checks, so that a failing ASSERT, which leaves the test at once, does
    // not leave the level changed for the following tests.
    ParaGlob::param->Change_niveau_impression(2);
    EXPECT_TRUE(r.arrete);
    const std::string message = "\n *** erreur en lecture: la loi de nom : absent n'existe pas !! revoyez vos donnees ";
    const std::string trace = "\n LesMaillages::Completer( ... ";
    ASSERT_GE(r.sortie.size(), message.size());
    EXPECT_NE(r.sortie.find(message), std::string::npos) << r.sortie;
    // the record of choix_materiaux that names it: the seventh line of the command file
    EXPECT_NE(r.sortie.find(message + "\n choix_materiaux, fichier calc.info ligne 16 : nom_mail= essai E_21 absent"),
              std::string::npos)
        << r.sortie;
    // Comparing two booleans checks both directions in one line: a trace at level 5 fails as much
    // as a missing one at level 6.
    EXPECT_EQ(r.sortie.find(trace) != std::string::npos, niveau > 5) << r.sortie;
    // The law is looked up before the first element is called, so DefLoi never appears, not even
    // with null.
    EXPECT_TRUE(Journal().empty());
  }
}
