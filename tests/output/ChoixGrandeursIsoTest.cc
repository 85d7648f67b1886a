// The choice of the quantities shared by the iso-value orders: the dialogues of one mesh on
// scripted answers, the sorting of the dofs with their flags, the removal of a quantity
// chosen in two lists.

#include <list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "SortiesEssai.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "output/ChoixGrandeursIso.h"
#include "quantities/Grandeur_geometrie.h"

namespace {

// Runs the selection dialogues of ChoixGrandeursIso on typed answers and compares the chosen
// lists, the callbacks and the console messages with tables of cases. The dialogues fill lists
// passed by the caller, so a case starts from empty ones, and a script that runs out must end the
// dialogue with the choices made so far. Results come back sorted, which is why expected lists are
// sorted before comparison. The last two tests call the sorting and duplicate removal directly,
// without a dialogue. The helpers above them build quantities from identifiers alone, all with the
// same zero vector as value.
List_io<TypeQuelconque> GrandeursIso(const std::vector<EnumTypeQuelconque>& ids)
{
  const Grandeur_coordonnee zero{Coordonnee(3)};
  List_io<TypeQuelconque> li;
  for (EnumTypeQuelconque e : ids) li.push_back(TypeQuelconque(e, X1, zero));
  return li;
}

// Reduces a list to its full names, in list order, so a comparison checks both the content and the
// sorting but not the stored values.
std::list<std::string> NomsIso(const List_io<TypeQuelconque>& li)
{
  std::list<std::string> n;
  for (const TypeQuelconque& q : li) n.push_back(q.EnuTypeQuelconque().NomPlein());
  return n;
}

// Sorts with the order of TypeQuelconque itself, so the tables of cases can list identifiers in
// any order.
List_io<TypeQuelconque> TriesIso(const std::vector<EnumTypeQuelconque>& ids)
{
  List_io<TypeQuelconque> li = GrandeursIso(ids);
  li.sort();
  return li;
}

// The search resumes one character after the last hit, so overlapping occurrences would be counted
// too. An empty text gives 0.
std::size_t OccurrencesIso(const std::string& texte, const std::string& motif)
{
  std::size_t n = 0;
  for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

const char* const kInexistantIso = "\n ddl inexistant dans la liste proposee, recommencez";
const char* const kAuFilDuCalculIso = "---- attention, la grandeur suivante ne sera disponible qu'au fil du calcul ----";

TEST(ChoixGrandeursIso, DdlAuxPointsSurDesReponsesEcrites)
{
  struct Cas
  {
    const char* nom;
    const char* reponses;
    std::vector<const char*> retenus;  // once each, compared sorted
    std::size_t inexistants;           // messages of a name not offered or not chosen
  };
  // to takes everything offered, ef1 removes the one name that follows, ef empties the list, and f
  // or 0 ends. A name given twice is held once: removing SIG11 after entering it twice leaves
  // EPS11 alone. If the input ends where ef1 expects a name, nothing is removed.
  const std::vector<Cas> cas = {
      {"deux ddl, tries", "EPS11\nSIG11\nf\n", {"SIG11", "EPS11"}, 0},
      {"tout puis en effacer un", "to\nef1\nSIG22\nf\n", {"SIG11", "EPS11"}, 0},
      {"un ddl donne deux fois s'efface en entier", "SIG11\nSIG11\nEPS11\nef1\nSIG11\nf\n", {"EPS11"}, 0},
      {"effacer la liste", "SIG11\nef\nEPS11\nf\n", {"EPS11"}, 0},
      {"non propose ou non choisi", "X1\nef1\nEPS11\nzorglub\nSIG11\n0\n", {"SIG11"}, 2},
      {"fin de l'entree au nom a effacer", "SIG11\nef1\n", {"SIG11"}, 0},
      {"fin de l'entree", "SIG11\n", {"SIG11"}, 0},
  };
  const List_io<Ddl_enum_etendu> dispo = Ddls({"SIG11", "SIG22", "EPS11"});
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.nom);
    List_io<Ddl_enum_etendu> retenu;
    std::string console;
    {
      // The script lives only for the dialogue; the inner block ends it before the checks.
      kvtest::CinScript script(k.reponses);
      // The 2 is a mesh number used in the heading of the list, as the check on the console below
      // shows.
      console = kvtest::CaptureCout([&] { ChoixGrandeursIso::DdlPtInteg(2, dispo, retenu); });
    }
    List_io<Ddl_enum_etendu> attendu;
    for (const char* n : k.retenus) attendu.push_back(Ddl_enum_etendu(std::string(n)));
    attendu.sort();
    EXPECT_EQ(retenu, attendu);
    EXPECT_EQ(OccurrencesIso(console, kInexistantIso), k.inexistants) << console;
    EXPECT_NE(console.find("\n Maillage nb: 2 liste des types de ddl disponibles "), std::string::npos);
  }
}

TEST(ChoixGrandeursIso, DdlEtendusAuxNoeudsEtLeursComposantes)
{
  struct Cas
  {
    const char* nom;
    const char* reponses;
    std::vector<const char*> retenus;  // once each, compared sorted
    std::vector<const char*> ajoutes;  // every entry handed over, in order
    int effacements;
  };
  std::vector<const char*> composantes = {"X1", "X2", "X3"};
  // The components follow the dimension of the space: X1 X2 X3 in 3D, X1 X2 in 2D. The expected
  // list is cut accordingly, so the case holds in either.
  composantes.resize(static_cast<std::size_t>(ParaGlob::Dimension()));
  std::vector<const char*> tout = {"X1", "pression_ext"};
  // Choosing X1 raises a second question: 1 keeps the vector as a single entry, 2 replaces it by
  // its components, and another answer is asked again. When the input ends at that question, the
  // vector alone is taken.
  const std::vector<Cas> cas = {
      {"un ddl nomme", "pression_ext\nf\n", {"pression_ext"}, {"pression_ext"}, 0},
      {"tout", "to\nf\n", tout, tout, 0},
      {"le vecteur seul", "X1\n1\nf\n", {"X1"}, {"X1"}, 0},
      {"les composantes du vecteur", "X1\n2\nf\n", composantes, composantes, 0},
      {"une reponse hors choix redemandee", "X1\n3\n1\nf\n", {"X1"}, {"X1"}, 0},
      {"effacer", "pression_ext\nef\nzorglub\nSIG11\nf\n", {}, {"pression_ext"}, 1},
      {"fin de l'entree a la question", "X1\n", {"X1"}, {"X1"}, 0},
  };
  const List_io<Ddl_enum_etendu> dispo = Ddls({"X1", "pression_ext"});
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.nom);
    List_io<Ddl_enum_etendu> retenu, ajoutes;
    int effacements = 0;
    {
      kvtest::CinScript script(k.reponses);
      kvtest::CaptureCout([&] {
        // Two callbacks follow the selection: one receives the entries just added, the other is
        // told when the list is emptied. In the erasing case pression_ext was already handed over,
        // so it stays in ajoutes although retenu ends empty; the caller has to undo it on the
        // second callback.
        ChoixGrandeursIso::DdlEtendusNoeud(
            1, dispo, retenu,
            [&](const List_io<Ddl_enum_etendu>& n) { ajoutes.insert(ajoutes.end(), n.begin(), n.end()); },
            [&] { ++effacements; });
      });
    }
    List_io<Ddl_enum_etendu> attendu, attendus_ajoutes;
    for (const char* n : k.retenus) attendu.push_back(Ddl_enum_etendu(std::string(n)));
    for (const char* n : k.ajoutes) attendus_ajoutes.push_back(Ddl_enum_etendu(std::string(n)));
    attendu.sort();
    EXPECT_EQ(retenu, attendu);
    // This list is compared unsorted, because the order in which entries are handed over is part
    // of what is checked.
    EXPECT_EQ(ajoutes, attendus_ajoutes);
    EXPECT_EQ(effacements, k.effacements);
  }
}

TEST(ChoixGrandeursIso, GrandeursDuMaillageEtGrandeursGlobales)
{
  struct Cas
  {
    const char* nom;
    const ChoixGrandeursIso::Dialogue* dialogue;
    const char* reponses;
    std::vector<EnumTypeQuelconque> retenus;  // in any order: compared sorted
    std::vector<EnumTypeQuelconque> globales_retenues;
    int defauts;                  // calls of the defaults
    std::size_t au_fil_du_calcul;  // warnings of a quantity taken from the global ones
  };
  // Kept in a named local because the table stores its address, which must stay valid for the
  // whole loop.
  const ChoixGrandeursIso::Dialogue parti = ChoixGrandeursIso::ParticulieresPtInteg("\n reponse ?  ");
  const ChoixGrandeursIso::Dialogue* noeud = &ChoixGrandeursIso::kEvolueesNoeud;
  // A global quantity is retained in both lists, and naming RESIDU_GLOBAL twice warns twice but
  // keeps it once. FORCE_GENE_EXT is offered by both sides: named alone it comes from the mesh and
  // leaves the global list empty, whereas to also puts it in the global list. With the dialogue
  // parti, ef and de have no effect.
  const std::vector<Cas> cas = {
      {"tout", noeud, "to\nf\n", {FORCE_GENE_EXT, RESIDU_GLOBAL, VECT_REAC_N}, {FORCE_GENE_EXT, RESIDU_GLOBAL}, 0, 0},
      {"une grandeur du maillage et une globale", noeud, "VECT_REAC_N\nRESIDU_GLOBAL\nRESIDU_GLOBAL\nf\n",
       {RESIDU_GLOBAL, VECT_REAC_N}, {RESIDU_GLOBAL}, 0, 2},
      // a global quantity the mesh offers too is taken from the mesh
      {"globale offerte par le maillage", noeud, "FORCE_GENE_EXT\nf\n", {FORCE_GENE_EXT}, {}, 0, 0},
      {"effacer vide aussi les globales", noeud, "RESIDU_GLOBAL\nef\nVECT_REAC_N\nf\n", {VECT_REAC_N}, {}, 0, 1},
      {"defauts puis indisponible", noeud, "de\nCONTRAINTE_COURANTE\nf\n", {}, {}, 1, 0},
      {"sans effacement ni defauts", &parti, "VECT_REAC_N\nef\nde\nf\n", {VECT_REAC_N}, {}, 0, 0},
      {"fin de l'entree", &ChoixGrandeursIso::kTensoriellesPtInteg, "VECT_REAC_N\n", {VECT_REAC_N}, {}, 0, 0},
  };
  // The two lists overlap on FORCE_GENE_EXT on purpose. The last check of the loop compares how
  // often its name is displayed with how often the prompt appears, so a double offer would give
  // twice the count.
  const List_io<TypeQuelconque> dispo = GrandeursIso({VECT_REAC_N, FORCE_GENE_EXT});
  const List_io<TypeQuelconque> globales = GrandeursIso({FORCE_GENE_EXT, RESIDU_GLOBAL});
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.nom);
    List_io<TypeQuelconque> retenu, globales_retenues;
    int defauts = 0;
    std::string console;
    {
      kvtest::CinScript script(k.reponses);
      console = kvtest::CaptureCout([&] {
        // The defaults callback here only counts its calls, which is why the case using de ends
        // with nothing chosen.
        ChoixGrandeursIso::Grandeurs(*k.dialogue, 1, dispo, globales, retenu, &globales_retenues,
                                     [&defauts] { ++defauts; });
      });
    }
    EXPECT_EQ(NomsIso(retenu), NomsIso(TriesIso(k.retenus)));
    EXPECT_EQ(NomsIso(globales_retenues), NomsIso(TriesIso(k.globales_retenues)));
    EXPECT_EQ(defauts, k.defauts);
    EXPECT_EQ(OccurrencesIso(console, kAuFilDuCalculIso), k.au_fil_du_calcul) << console;
    // a global quantity is offered once, where the mesh lacks it
    EXPECT_EQ(OccurrencesIso(console, "\n FORCE_GENE_EXT\n"), OccurrencesIso(console, k.dialogue->invite)) << console;
  }
}

TEST(ChoixGrandeursIso, DrapeauxSuiventLeursDdl)
{
  struct Cas
  {
    const char* nom;
    std::vector<const char*> ddl;
    List_io<bool> var;
    std::vector<const char*> ddl_tries;
    List_io<bool> var_tries;
  };
  // Flags move with their dof: X3 true, X1 false, X2 true becomes X1 false, X2 true, X3 true. For
  // a repeated X2 given false then true, one entry remains with true. A flag list shorter than the
  // dofs is completed with false.
  const std::vector<Cas> cas = {
      {"tri", {"X3", "X1", "X2"}, {true, false, true}, {"X1", "X2", "X3"}, {false, true, true}},
      {"un ddl repete garde le dernier drapeau", {"X2", "X1", "X2"}, {false, true, true}, {"X1", "X2"}, {true, true}},
      {"un drapeau manquant vaut faux", {"X2", "X1"}, {true}, {"X1", "X2"}, {false, true}},
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.nom);
    List_io<Ddl_enum_etendu> li, attendu;
    for (const char* n : k.ddl) li.push_back(Ddl_enum_etendu(std::string(n)));
    for (const char* n : k.ddl_tries) attendu.push_back(Ddl_enum_etendu(std::string(n)));
    // The function rewrites both lists in place, so it works on a copy of the flags from the
    // constant table.
    List_io<bool> var = k.var;
    ChoixGrandeursIso::TrieAvecDrapeaux(li, var);
    EXPECT_EQ(li, attendu);
    EXPECT_EQ(var, k.var_tries);
  }
}

TEST(ChoixGrandeursIso, GrandeurChoisieDansDeuxListesGardeeDansUne)
{
  // Neighbouring lists share one quantity, and the earlier argument keeps it: FORCE_GENE_EXT stays
  // in evo_pti and leaves parti_pti, DELTA_XI stays in parti_pti and leaves evo_noeud. Likewise X1
  // stays in ddl, and pression_ext stays in etendu.
  List_io<TypeQuelconque> evo_pti = GrandeursIso({FORCE_GENE_INT, FORCE_GENE_EXT});
  List_io<TypeQuelconque> parti_pti = GrandeursIso({FORCE_GENE_EXT, DELTA_XI});
  List_io<TypeQuelconque> evo_noeud = GrandeursIso({DELTA_XI, VECT_REAC_N});
  List_io<Ddl_enum_etendu> ddl = Ddls({"X2", "X1"});
  List_io<bool> var = {true, false};
  List_io<Ddl_enum_etendu> etendu = Ddls({"X1", "pression_ext"});
  List_io<Ddl_enum_etendu> ddl_pti = Ddls({"SIG11", "pression_ext"});
  const std::string console = kvtest::CaptureCout([&] {
    ChoixGrandeursIso::RetireDoublons(evo_pti, parti_pti, evo_noeud, ddl, &var, etendu, ddl_pti);
  });
  EXPECT_EQ(NomsIso(evo_pti), NomsIso(TriesIso({FORCE_GENE_INT, FORCE_GENE_EXT})));
  EXPECT_EQ(NomsIso(parti_pti), (std::list<std::string>{"DELTA_XI"}));
  EXPECT_EQ(NomsIso(evo_noeud), (std::list<std::string>{"VECT_REAC_N"}));
  // The dofs come back sorted, and their flags have followed: X2 true, X1 false is now X1 false,
  // X2 true.
  EXPECT_EQ(ddl, Ddls({"X1", "X2"}));
  EXPECT_EQ(var, (List_io<bool>{false, true}));
  EXPECT_EQ(etendu, Ddls({"pression_ext"}));
  EXPECT_EQ(ddl_pti, Ddls({"SIG11"}));
  // A shared quantity is announced exactly once, even though several pairs of lists are compared.
  for (const char* nom : {"FORCE_GENE_EXT", "DELTA_XI", "X1", "pression_ext"})
    EXPECT_EQ(OccurrencesIso(console, std::string("\n on a la grandeurs : ") + nom + " en double !! "), 1u) << nom;
}

}  // namespace
