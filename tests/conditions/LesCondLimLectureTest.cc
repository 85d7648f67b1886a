// The condition manager: its three sections read from a command file, their display, and
// its part of the restart file written, read back and written again.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ConstantesConditions.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "conditions/LesCondLim.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceNE.h"

namespace {

// Every form of a blocked or imposed condition, one per record.
const char* const kBlocages =
    "blocages #------\n"
    "nom_mail= M1 N_bord UX UY\n"                                        // plain list, mesh named
    "N_bas 'UX= 0.5' TEMPS_MINI= 1 TEMPS_MAXI= 3\n"                      // imposed value, window
    "N_bas 'UY= COURBE_CHARGE: c1 ECHELLE: 2' BLOCAGE_RELATIF_\n"        // curve, scale, relative
    "N_haut 'UZ= 1' TEMPS_MINI= fct_nD: fmin TEMPS_MAXI= fct_nD: fmax\n"  // windows by functions
    "N_bord champ_de:\n"                                                 // field of values
    "'UX= 1', 'UX= 2'\n"
    "fin_champ_de_\n";

// A linear condition without scale, then one with a scale.
const char* const kLineaires =
    "condition_limite_lineaire_ #------\n"
    "N_bord enu= UX\n"
    "val_condi_lineaire= 0 coefficients= 1 -1 0 fin_list_coefficients_\n"
    "N_haut enu= X1\n"
    "ECHELLE: 2 TEMPS_MINI= 0.5 TEMPS_MAXI= 4\n"
    "val_condi_lineaire= 4 coefficients= 1 1 0 fin_list_coefficients_\n";

// Holds no closing keyword, like the two sections above: each user appends "resultats" so that the
// reader has a line to stop on.
const char* const kInitialisation =
    "initialisation #------\n"
    "N_haut 'UX= 0.1' 'UY= -0.2'\n";

// References of nodes: N_bord (nodes 1 2) in M1 and M2, N_bas (node 3) and N_haut (nodes 4 5) in M1.
struct CalculLecture
{
  // The members are built before this body runs, in the order of their declaration: para first,
  // then the reader, the mesh names and the empty references. The body then only fills refs.
  explicit CalculLecture(const std::string& contenu) : f(contenu)
  {
    // The names of the meshes are given before the references, which designate their mesh by
    // number.
    refs.MiseAJourMap(noms);
    refs.Ajout_reference(new ReferenceNE(Noeuds({1, 2}), 1, 1, "N_bord"));
    // N_bord exists in both meshes while N_bas and N_haut exist in M1 only. A record naming M2
    // with N_bas therefore has no target.
    refs.Ajout_reference(new ReferenceNE(Noeuds({1, 2}), 2, 1, "N_bord"));
    refs.Ajout_reference(new ReferenceNE(Noeuds({3}), 1, 1, "N_bas"));
    refs.Ajout_reference(new ReferenceNE(Noeuds({4, 5}), 1, 1, "N_haut"));
    // Type 2 marks a reference of elements, against 1 for nodes. It is there for the records that
    // must be refused.
    refs.Ajout_reference(new ReferenceNE(Noeuds({1}), 1, 2, "E_bloc"));
  }
  // Tableau counts from 1 and the vector from 0, hence the shift by one.
  static Tableau<int> Noeuds(const std::vector<int>& v)
  {
    Tableau<int> t(static_cast<int>(v.size()));
    for (int i = 1; i <= t.Taille(); ++i)
      t(i) = v[i - 1];
    return t;
  }
  // The three readings in the order of the file, quietly.
  void LitTout(LesCondLim& cl)
  {
    // Each reading takes its own section and leaves the reader on the next keyword, so the calls
    // must follow the order of the sections in the text. A reading that finds another keyword
    // takes nothing.
    kvtest::CaptureCout([&] {
      cl.Lecture1(*f.lecteur, refs);
      cl.Lecture2(*f.lecteur, refs);
      cl.Lecture3(*f.lecteur, refs);
    });
  }
  UtilLecture& Lecteur() { return *f.lecteur; }

  // Declared first so that it is built before the reader and the references, and destroyed after
  // them.
  ParaGlob para{3};
  FichierCourbes f;
  // Maps the name written after nom_mail= to the number carried by the references.
  std::map<std::string, int> noms{{"M1", 1}, {"M2", 2}};
  LesReferences refs;
};

// Case 1 writes the full record, with conditions, state and reactions; case 2 writes the
// incremental one, with reactions, torsors and times.
std::string Ecrit(const LesCondLim& cl, int cas)
{
  std::ostringstream os;
  cl.Ecriture_base_info(os, cas);
  return os.str();
}

// Reads a restart record; the registries are not consulted.
void Relit(LesCondLim& cl, const std::string& texte, int cas)
{
  LesReferences refs;
  LesCourbes1D courbes;
  // Built on courbes, which must therefore be declared before it and outlive it.
  LesFonctions_nD fonctions(&courbes);
  std::istringstream is(texte);
  cl.Lecture_base_info(is, cas, refs, courbes, fonctions);
}

// Expected blocked condition: reference, mesh, first entry, count, window, forms.
struct Attendu
{
  const char* ref;
  // Null when the record names no mesh, which differs from an empty name.
  const char* maillage;
  int taille;
  Enum_ddl e;
  double val;
  // Empty when the value is constant. With a curve, val stays 0 and echelle carries the factor.
  const char* courbe;
  double echelle;
  double tmin, tmax;
  // When a bound is given by a function, its name is held here and tmin or tmax keeps its default.
  const char* fct_tmin;
  const char* fct_tmax;
  bool relatif, champ;
};

// The three sections are read once, then the blocked, linear and initial tables are compared with
// the text, and last the torsors built from them.
TEST(LesCondLimLecture, SectionsReadFromACommandFile)
{
  CalculLecture c(std::string(kBlocages) + kLineaires + kInitialisation + "resultats\n");
  LesCondLim cl;
  EXPECT_FALSE(cl.ExisteCondiLimite());
  c.LitTout(cl);

  // One row per record, in the order of the text. "N_bord UX UY" gives two entries of value 0. The
  // curve record gives value 0, curve c1 and scale 2. The field record gives two entries, the
  // first worth 1.
  const std::vector<Attendu> attendus = {
      {"N_bord", "M1", 2, UX, 0., "", 1., 0., G, "", "", false, false},
      {"N_bas", nullptr, 1, UX, 0.5, "", 1., 1., 3., "", "", false, false},
      {"N_bas", nullptr, 1, UY, 0., "c1", 2., 0., G, "", "", true, false},
      {"N_haut", nullptr, 1, UZ, 1., "", 1., 0., G, "fmin", "fmax", false, false},
      {"N_bord", nullptr, 2, UX, 1., "", 1., 0., G, "", "", false, true},
  };
  const Tableau<DdlLim>& bloq = cl.TabBloq();
  ASSERT_EQ(bloq.Taille(), static_cast<int>(attendus.size()));
  for (int i = 1; i <= bloq.Taille(); ++i)
  {
    SCOPED_TRACE(i);
    const Attendu& a = attendus[i - 1];
    const DdlLim& d = bloq(i);
    EXPECT_EQ(d.NomRef(), a.ref);
    if (a.maillage)
    {
      // Asserted before the pointer is dereferenced on the next line.
      ASSERT_NE(d.NomMaillage(), nullptr);
      EXPECT_EQ(*d.NomMaillage(), a.maillage);
    }
    else
      EXPECT_EQ(d.NomMaillage(), nullptr);
    ASSERT_EQ(d.Taille(), a.taille);
    EXPECT_EQ(d.ElemLim_const(1).Id_nom(), a.e);
    EXPECT_EQ(d.ElemLim_const(1).Valeur(), a.val);
    EXPECT_EQ(d.Nom_courbe(1), a.courbe);
    EXPECT_EQ(d.Echelle_courbe(1), a.echelle);
    EXPECT_EQ(d.Tmin(), a.tmin);
    EXPECT_EQ(d.Tmax(), a.tmax);
    EXPECT_EQ(d.Nom_fctnD_tmin(), a.fct_tmin);
    EXPECT_EQ(d.Nom_fctnD_tmax(), a.fct_tmax);
    EXPECT_EQ(d.BlocageRelatif(), a.relatif);
    EXPECT_EQ(d.Champ(), a.champ);
  }
  // A field keeps one entry per value, so the second entry holds the 2 of 'UX= 2'.
  EXPECT_EQ(bloq(5).ElemLim_const(2).Valeur(), 2.);

  ASSERT_TRUE(cl.ExisteCondiLimite());
  const Tableau<I_O_Condilineaire>& lin = cl.Tab_iocondiline();
  ASSERT_EQ(lin.Taille(), 2);
  EXPECT_EQ(lin(1).NomRef(), "N_bord");
  // No ECHELLE: in the first linear record, so the scale is 1.
  EXPECT_EQ(lin(1).Echelle(), 1.);
  // Val() holds the coefficients without the constant of the condition: for "1 -1 0" the second
  // term is -1. If the constant came first, it would be 1.
  EXPECT_EQ(lin(1).Val()(2), -1.);
  EXPECT_EQ(lin(2).NomRef(), "N_haut");
  EXPECT_EQ(lin(2).Echelle(), 2.);
  EXPECT_EQ(lin(2).Temps_mini(), 0.5);
  EXPECT_EQ(lin(2).Temps_maxi(), 4.);

  const Tableau<DdlLim>& init = cl.TabInit();
  ASSERT_EQ(init.Taille(), 1);
  EXPECT_EQ(init(1).NomRef(), "N_haut");
  ASSERT_EQ(init(1).Taille(), 2);
  EXPECT_EQ(init(1).ElemLim_const(2).Id_nom(), UY);
  EXPECT_EQ(init(1).ElemLim_const(2).Valeur(), -0.2);
  // The last reading must leave the reader on the keyword that follows, where the next part of the
  // program takes over.
  EXPECT_EQ(c.Lecteur().ligne_filtree.find("resultats"), 0u);

  // one torsor per referenced target holding displacements, those of the linear conditions last
  const std::vector<std::string> torseurs = {"M1_N_bord", "N_bas", "N_haut", "N_bord", "N_bordCLL", "N_hautCLL"};
  // Five blocking records give four torsors, because the two records on N_bas share one. The two
  // linear conditions add N_bordCLL and N_hautCLL, for a total of six. The mesh name is put in
  // front when the record gives one, which keeps M1_N_bord apart from N_bord.
  ASSERT_EQ(cl.NbTorseurs(), static_cast<int>(torseurs.size()));
  for (int i = 1; i <= cl.NbTorseurs(); ++i)
  {
    EXPECT_EQ(cl.NomTorseur(i), torseurs[i - 1]);
    EXPECT_TRUE(cl.Torseur_de_reaction(i).existe);
    // The first four torsors come from blocked dofs, the last two from linear conditions.
    EXPECT_EQ(cl.Torseur_de_reaction(i).bloque_ou_CLL, i <= 4) << i;
  }
}

// Sections may come in any order and be repeated. Each reading acts only if the reader stands on
// its keyword, and a second section of the same kind adds to the table without replacing it.
TEST(LesCondLimLecture, SectionsInAnotherOrderAndTwiceAppend)
{
  // the initial conditions come first, then two blocages sections, no linear condition
  CalculLecture c(std::string("initialisation\nN_bas 'UX= 3'\n") + "blocages\nN_bas UZ\n" + "masse_addi\n" +
                  "blocages\nN_haut UX\nN_bord UY\n" + "resultats\n");
  LesCondLim cl;
  UtilLecture& e = c.Lecteur();
  kvtest::CaptureCout([&] {
    // on another section's keyword, nothing is read
    cl.Lecture1(e, c.refs);
    // The reader stands on "initialisation", so neither this reading nor the one before may move
    // it or change a table.
    cl.Lecture2(e, c.refs);
  });
  EXPECT_EQ(cl.TabBloq().Taille(), 0);
  EXPECT_FALSE(cl.ExisteCondiLimite());
  EXPECT_EQ(cl.NbTorseurs(), 0);
  kvtest::CaptureCout([&] {
    // The calls follow the text here: the initial conditions first, then the first blocages
    // section.
    cl.Lecture3(e, c.refs);
    cl.Lecture1(e, c.refs);
  });
  ASSERT_EQ(cl.TabInit().Taille(), 1);
  ASSERT_EQ(cl.TabBloq().Taille(), 1);
  // Only N_bas, which is blocked, has a torsor; the initial condition on the same reference adds
  // none.
  EXPECT_EQ(cl.NbTorseurs(), 1);
  // on another keyword: nothing read, the torsors built again from what is held
  kvtest::CaptureCout([&] { cl.Lecture2(e, c.refs); });
  // The torsors are rebuilt, not appended, so the count stays at 1 after a reading that finds
  // nothing.
  EXPECT_EQ(cl.NbTorseurs(), 1);
  // the reader passes over the records up to the next section keyword
  kvtest::CaptureCout([&] {
    // The reader is stopped on "masse_addi", a keyword that these readings do not handle. It has
    // to be moved on before the second blocages section can be read.
    e.NouvelleDonnee();
    cl.Lecture1(e, c.refs);
  });
  // One record held plus two read make three, with the older one still first.
  ASSERT_EQ(cl.TabBloq().Taille(), 3);
  EXPECT_EQ(cl.TabBloq()(1).NomRef(), "N_bas");
  EXPECT_EQ(cl.TabBloq()(2).NomRef(), "N_haut");
  EXPECT_EQ(cl.TabBloq()(3).NomRef(), "N_bord");
  // no linear condition: nothing to display
  kvtest::CaptureCout([&] { cl.Lecture2(e, c.refs); });
  EXPECT_FALSE(cl.ExisteCondiLimite());
  // The display of the linear conditions is empty, without even its header, when there are none.
  EXPECT_EQ(kvtest::CaptureCout([&] { cl.Affiche2(); }), "");
}

TEST(LesCondLimLecture, PrintsAtTheStartAndEndOfASection)
{
  CalculLecture c(std::string(kInitialisation) + "resultats\n");
  // The start and end messages depend on the print level; 4 is enough to get them.
  c.para.Change_niveau_impression(4);
  LesCondLim cl;
  // The section is the first of the text, so Lecture3 can be called alone.
  const std::string vu = kvtest::CaptureCout([&] { cl.Lecture3(c.Lecteur(), c.refs); });
  EXPECT_NE(vu.find(" debut de la lecture des conditions d'initialisation \n"), std::string::npos) << vu;
  EXPECT_NE(vu.find(" fin de la lecture des conditions d'initialisation \n"), std::string::npos) << vu;
  // nothing printed when the section is not there
  EXPECT_EQ(kvtest::CaptureCout([&] { cl.Lecture1(c.Lecteur(), c.refs); }), "");
}

TEST(LesCondLimLecture, Display)
{
  CalculLecture c(std::string(kBlocages) + kLineaires + kInitialisation + "resultats\n");
  LesCondLim cl;
  // A manager that has read nothing prints nothing at all, not headers with a count of 0.
  EXPECT_EQ(kvtest::CaptureCout([&] { cl.Affiche(); }), "");
  c.LitTout(cl);

  const std::string un = kvtest::CaptureCout([&] { cl.Affiche1(); });
  const std::string deux = kvtest::CaptureCout([&] { cl.Affiche2(); });
  const std::string trois = kvtest::CaptureCout([&] { cl.Affiche3(); });
  // rfind with position 0 succeeds only at the very start of the text, so this checks a prefix and
  // not just a presence.
  EXPECT_EQ(un.rfind("\n ******** conditions limites : ddl bloque  ******** \n5 reference de conditions limites lue  \n", 0),
            0u)
      << un;
  EXPECT_EQ(deux.rfind("\n ******** conditions limites : lineaire ******** \n2 reference de conditions limites lue  \n", 0),
            0u)
      << deux;
  EXPECT_EQ(trois.rfind("\n ******** conditions limites : initialisation ******** \n1 reference de conditions limites lue  \n",
                        0),
            0u)
      << trois;
  // Each part ends with an empty line, which separates it from the next one when they are printed
  // together.
  for (const std::string* s : {&un, &deux, &trois})
    EXPECT_EQ(s->substr(s->size() - 2), "\n\n");
  // each record's own display, in order
  const std::string premier = kvtest::CaptureCout([&] { cl.TabBloq()(1).Affiche(); });
  // The part is made of the displays of the records themselves, so a change in DdlLim::Affiche
  // shows up here too.
  EXPECT_NE(un.find(premier), std::string::npos);
  // The full display is the three parts in order, with nothing between them.
  EXPECT_EQ(kvtest::CaptureCout([&] { cl.Affiche(); }), un + deux + trois);
}

// A reading is all or nothing: when one record of a section is refused, the good ones before it in
// that section are dropped too, and what earlier sections gave is kept.
TEST(LesCondLimLecture, BadRecordsStopWithTheirMessagesAndNothingIsAdded)
{
  struct Cas
  {
    const char* section;
    const char* message;
  };
  const std::vector<Cas> cas = {
      {"blocages\nN_bord UX\nN_absente UY\n", "la ref N_absente de(s) blocages ne correspond a aucun element"},
      {"initialisation\nN_bord UX\nnom_mail= M2 N_bas UX\n", "la ref N_bas du maillage M2 de(s) initialisation ne correspond a aucun element de la liste de reference lue, "
                                                     "fichier calc.info ligne 5"},
      {"condition_limite_lineaire_\nN_bord enu= UX\nval_condi_lineaire= 0 coefficients= 1 -1 0 "
       "fin_list_coefficients_\nN_nulle enu= UX\nval_condi_lineaire= 0 coefficients= 1 0 0 fin_list_coefficients_\n",
       "la ref N_nulle de(s) condition_limite_lineaire_ ne correspond"},
      // conditions on degrees of freedom of nodes, given on a reference of elements
      {"blocages\nN_bord UX\nE_bloc UX UY\n",
       "\n erreur en lecture de la section blocages : la reference E_bloc est une reference d'elements (type 2) "
       "alors que les conditions de la section blocages portent sur des references de noeuds (nom commencant par N)"},
      {"initialisation\nN_bord UX\nE_bloc 'UX= 1'\n",
       "\n erreur en lecture de la section initialisation : la reference E_bloc est une reference d'elements "
       "(type 2) alors que les conditions de la section initialisation portent sur des references de noeuds"},
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.section);
    // A correct blocages section comes first and fills the manager with one condition, which the
    // error that follows must not disturb.
    CalculLecture c(std::string("blocages\nN_haut UZ\n") + k.section + "resultats\n");
    LesCondLim cl;
    kvtest::CaptureCout([&] { cl.Lecture1(c.Lecteur(), c.refs); });
    // Also shows that the first call stops at the next keyword, even when it is "blocages" again.
    ASSERT_EQ(cl.TabBloq().Taille(), 1);
    // The three readings are chained because the faulty section differs from case to case. Those
    // that do not meet their keyword pass through, and the one concerned throws.
    KV_EXPECT_EXCEPTION(
        {
          cl.Lecture1(c.Lecteur(), c.refs);
          cl.Lecture2(c.Lecteur(), c.refs);
          cl.Lecture3(c.Lecteur(), c.refs);
        },
        UtilLecture::ErrNouvelleDonnee, k.message);
    // Still the single N_haut condition: the N_bord record read before the faulty one was not
    // added.
    EXPECT_EQ(cl.TabBloq().Taille(), 1);
    EXPECT_EQ(cl.TabInit().Taille(), 0);
    EXPECT_EQ(cl.Tab_iocondiline().Taille(), 0);
    EXPECT_FALSE(cl.ExisteCondiLimite());
  }

  // a condition's own error: an unknown degree of freedom, a coefficient count that does not fit
  {
    // The first two records name known references; the error comes from the word toto, met inside
    // the second record.
    CalculLecture c("blocages\nN_haut UZ\nN_bord UX toto\nresultats\n");
    LesCondLim cl;
    KV_EXPECT_EXCEPTION(cl.Lecture1(c.Lecteur(), c.refs), UtilLecture::ErrNouvelleDonnee,
                        "on s'attendait a lire un ddl et on a lue: toto");
    // The N_haut record was correct, but it is in the same section as the faulty one and is
    // dropped with it.
    EXPECT_EQ(cl.TabBloq().Taille(), 0);
  }
  {
    // Two coefficients are given where the dimension, 3 here, calls for three.
    CalculLecture c("condition_limite_lineaire_\nN_bord enu= UX\nval_condi_lineaire= 0 coefficients= 1 -1 "
                    "fin_list_coefficients_\nresultats\n");
    LesCondLim cl;
    KV_EXPECT_EXCEPTION(cl.Lecture2(c.Lecteur(), c.refs), UtilLecture::ErrNouvelleDonnee,
                        "\n erreur de lecture des coefficients de la condition lineaire, leur nombre  2 est differente");
    EXPECT_FALSE(cl.ExisteCondiLimite());
  }
}

TEST(LesCondLimLecture, ExternalDataAndAssemblyCases)
{
  CalculLecture c(std::string(kBlocages) + "resultats\n");
  LesCondLim cl;
  // For this kind of external data the manager takes nothing and leaves the reader where it was,
  // on "blocages".
  cl.LectureDonneesExternes(c.Lecteur(), c.refs, 1, "flot");
  EXPECT_EQ(cl.TabBloq().Taille(), 0);
  EXPECT_EQ(c.Lecteur().ligne_filtree.find("blocages"), 0u);
  cl.InitNombreCasAssemblage(3);
  // Asking for 2 cases after 3 must not reduce their number: case 3 is still read below.
  cl.InitNombreCasAssemblage(2);
  int ili = 0;
  // Nothing has been assembled, so the largest effort is 0.
  EXPECT_EQ(cl.CondLim_cas(3).MaxEffort(ili), 0.);
}

// The validation state is worked out again at each call from the time given, so a condition
// validated at one time loses its state once its window is over.
TEST(LesCondLimLecture, ValidationOfBlockedAndLinearConditions)
{
  CalculLecture c(std::string(kBlocages) + kLineaires + "resultats\n");
  LesCondLim cl;
  c.LitTout(cl);
  // At t = 2 the windows (1, 3] and (0.5, 4] both contain the time, and the conditions without
  // bounds start from 0.
  kvtest::CaptureCout([&] { cl.Validation_blocage(&c.refs, 2.); });
  const Tableau<DdlLim>& b = cl.TabBloq();
  EXPECT_TRUE(b(1).Etat_validation());
  EXPECT_TRUE(b(2).Etat_validation());  // (1, 3]
  EXPECT_TRUE(cl.Tab_iocondiline()(1).Etat_validation());
  EXPECT_TRUE(cl.Tab_iocondiline()(2).Etat_validation());  // (0.5, 4]
  // At t = 5 both upper bounds, 3 and 4, are passed, while the conditions without an upper bound
  // stay validated.
  kvtest::CaptureCout([&] { cl.Validation_blocage(&c.refs, 5.); });
  EXPECT_FALSE(b(2).Etat_validation());
  EXPECT_TRUE(b(1).Etat_validation());
  EXPECT_FALSE(cl.Tab_iocondiline()(2).Etat_validation());
  EXPECT_TRUE(cl.Tab_iocondiline()(1).Etat_validation());
}

// ------------------------------------------------------------------ restart

// An incremental record carrying the given reactions: the reaction tables of a written
// record replaced by hand-made ones.
std::string AvecReactions(const std::string& cas2, const std::vector<LesCondLim::ReactStoc>& r,
                          const std::vector<LesCondLim::ReactStoc>& r_CLin)
{
  // Writes a table in the form used by the record: the word, the size, then the elements separated
  // by spaces.
  auto table = [](const std::vector<LesCondLim::ReactStoc>& v) {
    std::ostringstream os;
    os << "Tableau :taille= " << v.size() << " ";
    for (const LesCondLim::ReactStoc& x : v)
      os << x << " ";
    return os.str();
  };
  std::string t = cas2;
  // Must match the text of an empty table to the character. The given record has to contain two of
  // them, the blocked dofs first and the linear conditions second; with fewer, replace would throw
  // on a position that was not found.
  const std::string vide = "Tableau :taille= 0 ";
  std::size_t p = t.find(vide);
  t.replace(p, vide.size(), table(r));
  // The search starts again after the inserted table. If r is empty, the inserted text is itself
  // an empty table and would otherwise be found a second time.
  p = t.find(vide, p + table(r).size());
  t.replace(p, vide.size(), table(r_CLin));
  return t;
}

// Builds a reaction field by field, with its dof in the fixed state, as for a blocked dof.
LesCondLim::ReactStoc Reaction(int mail, int noeud, Enum_ddl e, double v, int cas)
{
  LesCondLim::ReactStoc r;
  r.numMail = mail;
  r.numNoeud = noeud;
  r.ddl = Ddl(e, v, FIXE);
  r.casAss = cas;
  return r;
}

// Covers the text form of one reaction, its reading and its ordering, which uses fewer fields than
// its equality.
TEST(LesCondLimBaseInfo, ReactionRecordAndOrder)
{
  const LesCondLim::ReactStoc r = Reaction(2, 7, UY, -1.0 / 3.0, 1);
  std::ostringstream os;
  os << r;
  // The value is written with 17 significant digits, enough to read back the same double: -1/3
  // appears as -0.33333333333333331.
  EXPECT_EQ(os.str().rfind("ReactStoc 2 7 Ddl            UY  FIXE  -0.33333333333333331  1", 0), 0u) << os.str();
  LesCondLim::ReactStoc lu;
  // Makes sure that the equality found after the reading does come from the reading.
  EXPECT_NE(lu, r);
  std::istringstream is(os.str());
  is >> lu;
  EXPECT_EQ(lu, r);
  // ordered by mesh, then node; two reactions of one node are equivalent
  EXPECT_TRUE(Reaction(1, 9, UX, 0, 1) < r);
  // Same mesh, so the node decides: 6 comes before 7. On the line above the mesh decides, and node
  // 9 of mesh 1 comes before node 7 of mesh 2.
  EXPECT_TRUE(Reaction(2, 6, UX, 0, 1) < r);
  EXPECT_FALSE(Reaction(2, 7, UX, 5, 2) < r);
  // Neither is before the other although dof, value and case differ. A sort or a search based on
  // this order therefore sees them as equivalent, while == tells them apart.
  EXPECT_FALSE(r < Reaction(2, 7, UX, 5, 2));
  // a wrong first word stops the run
  std::istringstream faux("ReactStok 2 7");
  // The stop is caught and returned as a result, so the test can go on and look at it.
  const kvtest::ResultatArret arret = kvtest::ExecuteJusquArret([&] { faux >> lu; });
  EXPECT_TRUE(arret.arrete);
}

// Writing, reading and writing again must give the same text, which covers the fields that have no
// check of their own below.
TEST(LesCondLimBaseInfo, FullRecordWrittenReadIntoAFreshManagerAndWrittenAgain)
{
  CalculLecture c(std::string(kBlocages) + kLineaires + kInitialisation + "resultats\n");
  LesCondLim cl;
  c.LitTout(cl);
  // Gives some conditions a validated state, so that there is a state to carry through the record.
  kvtest::CaptureCout([&] { cl.Validation_blocage(&c.refs, 2.); });
  const std::vector<LesCondLim::ReactStoc> r = {Reaction(1, 1, UX, 1.0 / 3.0, 1), Reaction(1, 3, UY, -2e-7, 1)};
  const std::vector<LesCondLim::ReactStoc> r_CLin = {Reaction(2, 2, UX, 12.5, 1)};
  // The reactions are put in through an incremental record. It changes only the reactions and
  // leaves the conditions read above in place.
  Relit(cl, AvecReactions(Ecrit(cl, 2), r, r_CLin), 2);
  ASSERT_EQ(cl.Reactions().Taille(), 2);

  std::ostringstream flux;
  flux.precision(4);  // the record is written at 17 digits whatever the stream holds
  cl.Ecriture_base_info(flux, 1);
  // The precision of the caller's stream is put back after the 17 digits used for the record.
  EXPECT_EQ(flux.precision(), 4);
  const std::string texte = flux.str();
  EXPECT_EQ(texte.rfind("\n ****LesCondLim \n blocage Tableau :taille= 5 ", 0), 0u) << texte;
  for (const char* mot : {" initialisation Tableau :taille= 1 ", " CLL_en_entree Tableau :taille= 2 ",
                          " reactions Tableau :taille= 2 ", " reac_CLineaire Tableau :taille= 1 "})
    EXPECT_NE(texte.find(mot), std::string::npos) << mot;
  // With the 4 digits of the stream, 1/3 would have been written 0.3333.
  EXPECT_NE(texte.find("0.33333333333333331"), std::string::npos);

  LesCondLim relu;
  // The record alone must be enough: the new manager has read no command file, and the registries
  // given to it are empty.
  Relit(relu, texte, 1);
  ASSERT_EQ(relu.TabBloq().Taille(), 5);
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(relu.TabBloq()(i), cl.TabBloq()(i)) << i;
  // The state set at t = 2 comes back without a new validation.
  EXPECT_TRUE(relu.TabBloq()(1).Etat_validation());
  EXPECT_EQ(relu.TabBloq()(4).Nom_fctnD_tmax(), "fmax");
  ASSERT_EQ(relu.TabInit().Taille(), 1);
  EXPECT_EQ(relu.TabInit()(1), cl.TabInit()(1));
  ASSERT_EQ(relu.Tab_iocondiline().Taille(), 2);
  EXPECT_TRUE(relu.Tab_iocondiline()(1) == cl.Tab_iocondiline()(1));
  EXPECT_TRUE(relu.Tab_iocondiline()(2) == cl.Tab_iocondiline()(2));
  EXPECT_TRUE(relu.ExisteCondiLimite());
  ASSERT_EQ(relu.Reactions().Taille(), 2);
  EXPECT_EQ(relu.Reactions()(1), r[0]);
  EXPECT_EQ(relu.Reactions()(2), r[1]);
  ASSERT_EQ(relu.Reactions_CLin().Taille(), 1);
  EXPECT_EQ(relu.Reactions_CLin()(1), r_CLin[0]);
  // Ecrit uses a stream of default precision, and the text is still the one written through the
  // stream set to 4.
  EXPECT_EQ(Ecrit(relu, 1), texte);
}

TEST(LesCondLimBaseInfo, FullRecordReplacesWhatTheManagerHeld)
{
  // Declared outside the block, because the text has to outlive the reader and the manager that
  // produced it.
  std::string texte;
  {
    CalculLecture c(std::string(kBlocages) + kLineaires + kInitialisation + "resultats\n");
    LesCondLim cl;
    c.LitTout(cl);
    texte = Ecrit(cl, 1);
  }
  // the tables take exactly what was read, a mesh name of the old entries does not survive
  CalculLecture autre("blocages\nnom_mail= M2 N_bord UX\nnom_mail= M2 N_bord UY\nnom_mail= M1 N_bas UZ\n"
                      "nom_mail= M1 N_bas UX\nnom_mail= M1 N_haut UX\nnom_mail= M1 N_haut UY\n"
                      "initialisation\nnom_mail= M1 N_haut UX\nnom_mail= M1 N_bas UX\nresultats\n");
  LesCondLim plein;
  autre.LitTout(plein);
  // More entries than in the record, 6 against 5 and 2 against 1, so that the tables have to
  // shrink.
  ASSERT_EQ(plein.TabBloq().Taille(), 6);
  ASSERT_EQ(plein.TabInit().Taille(), 2);
  Relit(plein, texte, 1);
  ASSERT_EQ(plein.TabBloq().Taille(), 5);
  // Entry 2 was attached to M2 before the reading. The N_bas record that replaces it names no
  // mesh, so the old name must be gone.
  EXPECT_EQ(plein.TabBloq()(2).NomMaillage(), nullptr);
  ASSERT_EQ(plein.TabInit().Taille(), 1);
  EXPECT_EQ(plein.TabInit()(1).NomMaillage(), nullptr);
  EXPECT_EQ(Ecrit(plein, 1), texte);
  // the torsors are those of what was read, their global quantities registered in this run
  ASSERT_EQ(plein.NbTorseurs(), 6);
  EXPECT_EQ(plein.NomTorseur(1), "M1_N_bord");
  EXPECT_EQ(plein.NomTorseur(6), "N_hautCLL");
  // Each torsor registers three components of its resultant and three of its moment, for example
  // tors_M1_N_bord_Re_1, so 36 names are looked up.
  for (int i = 1; i <= 6; ++i)
    for (const char* g : {"_Re_", "_Mo_"})
      for (int k = 1; k <= 3; ++k)
        EXPECT_NE(autre.para.GrandeurGlobal("tors_" + plein.NomTorseur(i) + g + std::to_string(k)), nullptr)
            << plein.NomTorseur(i) << g << k;
}

TEST(LesCondLimBaseInfo, IncrementalRecord)
{
  // This case reads no command file, so it builds the global parameters itself, in dimension 3.
  ParaGlob para(3);
  LesCondLim vide;
  const std::string texte = Ecrit(vide, 2);
  // With no torsor, the two empty tables are followed directly by the computing times.
  EXPECT_EQ(texte.rfind("\n ****LesCondLim \n reac_ddl_bloque Tableau :taille= 0 \n reac_CLineaire Tableau :taille= 0 "
                        "\n \n tps_cpu_CL  ",
                        0),
            0u)
      << texte;
  EXPECT_NE(texte.find("\n tps_cpu_CLL "), std::string::npos);

  // empty tables read into a manager holding reactions leave it without any
  LesCondLim cl;
  // The two tables are filled with different contents, so that an exchange between them would
  // show.
  Relit(cl, AvecReactions(texte, {Reaction(1, 1, UX, 2., 1)}, {Reaction(1, 2, UZ, 3., 2)}), 2);
  ASSERT_EQ(cl.Reactions().Taille(), 1);
  ASSERT_EQ(cl.Reactions_CLin().Taille(), 1);
  const std::string avec = Ecrit(cl, 2);
  LesCondLim relu;
  Relit(relu, avec, 2);
  EXPECT_EQ(relu.Reactions()(1), cl.Reactions()(1));
  EXPECT_EQ(relu.Reactions_CLin()(1), cl.Reactions_CLin()(1));
  EXPECT_EQ(Ecrit(relu, 2), avec);
  // An empty table is a value like another: it clears the reactions held, and is not taken as a
  // lack of data.
  Relit(cl, texte, 2);
  EXPECT_EQ(cl.Reactions().Taille(), 0);
  EXPECT_EQ(cl.Reactions_CLin().Taille(), 0);
}

// The reaction torsors go through the incremental record digit for digit, so that a
// restart that computes nothing writes those of the run it continues; an older record
// without them leaves them as they were; a damaged block stops before anything changes.
TEST(LesCondLimBaseInfo, ReactionTorsorsInTheIncrementalRecord)
{
  CalculLecture c(std::string(kBlocages) + kLineaires + kInitialisation + "resultats\n");
  LesCondLim cl;
  c.LitTout(cl);
  // The damaged count below is 1, which is an error only if the manager holds more than one
  // torsor.
  ASSERT_GE(cl.NbTorseurs(), 2);
  const std::string zero = Ecrit(cl, 2);
  // The resultant comes first, then the moment, each with its dimension and three components, here
  // still zero.
  const std::string tors0 = "\n TorseurReac 1 Coordonnee  dim= 3 0 0 0  Coordonnee  dim= 3 0 0 0  ";
  const std::size_t p = zero.find(tors0);
  ASSERT_NE(p, std::string::npos) << zero;
  ASSERT_NE(zero.find("\n torseurs_reactions " + std::to_string(cl.NbTorseurs())), std::string::npos) << zero;
  std::string valeurs = zero;
  // Only the first torsor is changed, with values that need many digits or an exponent and would
  // not survive a shorter writing.
  valeurs.replace(p, tors0.size(),
                  "\n TorseurReac 1 Coordonnee  dim= 3 959.99984494495277 0 -0.25  "
                  "Coordonnee  dim= 3 0 479.34118653308792 3.3101780197888446e-05  ");
  LesCondLim relu;
  // The full record goes first: it gives the new manager its conditions and hence its torsors. The
  // incremental record only fills torsors that already exist, and their count must agree.
  Relit(relu, Ecrit(cl, 1), 1);
  Relit(relu, valeurs, 2);
  const LesCondLim::TorseurReac& t = relu.Torseur_de_reaction(1);
  // Exact equality is intended: the 17 digits bring back the same double.
  EXPECT_EQ(t.resultante(1), 959.99984494495277);
  EXPECT_EQ(t.resultante(3), -0.25);
  EXPECT_EQ(t.moment(2), 479.34118653308792);
  EXPECT_EQ(t.moment(3), 3.3101780197888446e-05);
  EXPECT_EQ(Ecrit(relu, 2), valeurs);

  // older record: the torsors stay as they were
  Relit(relu, zero.substr(0, zero.find("\n torseurs_reactions")), 2);
  EXPECT_EQ(Ecrit(relu, 2), valeurs);

  // damaged blocks: another count of torsors, a wrong word, a value cut
  std::string compte = valeurs;
  // 19 is the length of "torseurs_reactions " with its space, so the replaced text is the count
  // itself.
  compte.replace(compte.find("torseurs_reactions ") + 19, std::to_string(cl.NbTorseurs()).size(), "1");
  std::string mot = valeurs;
  // The last torsor is the one damaged. Those before it are read correctly, and they must still
  // not be kept.
  mot.replace(mot.rfind("TorseurReac"), 11, "TorseurReak");
  // Cuts the moment of the first torsor after its first component, hence a message about component
  // 2 of 3.
  const std::string coupe = valeurs.substr(0, valeurs.find(" 479.34118653308792"));
  const std::pair<std::string, const char*> abimes[] = {
      {compte, "erreur en lecture des torseurs de reaction: 1 torseurs lus"},
      {mot, "erreur en lecture du torseur de reaction " },
      {coupe, "la composante 2 sur 3 manque"},
  };
  for (const auto& [texte, message] : abimes)
  {
    const kvtest::ResultatArret arret = kvtest::ExecuteJusquArret([&] { Relit(relu, texte, 2); });
    EXPECT_TRUE(arret.arrete) << texte;
    EXPECT_NE(arret.sortie.find(message), std::string::npos) << arret.sortie;
    // Checked after each damaged text on the same manager, so that a partial change by one of them
    // would be seen at once.
    EXPECT_EQ(Ecrit(relu, 2), valeurs);
  }
}

// Each damaged text is read into a manager already filled, and a new writing is compared with the
// one made before. This shows that the tables are replaced only once the record has been read
// completely.
TEST(LesCondLimBaseInfo, DamagedRecordsStopWithTheirMessagesAndChangeNothing)
{
  CalculLecture c(std::string(kBlocages) + kLineaires + kInitialisation + "resultats\n");
  LesCondLim cl;
  c.LitTout(cl);
  // Serves twice: as the base of the damaged texts and as the state that must be found again after
  // each stop.
  const std::string plein = Ecrit(cl, 1);
  const std::string increment =
      AvecReactions(Ecrit(cl, 2), {Reaction(1, 1, UX, 2., 1)}, {Reaction(1, 2, UZ, 3., 2)});

  // a case other than 1 and 2: the header, then the message
  std::ostringstream os;
  KV_EXPECT_STOP(cl.Ecriture_base_info(os, 3),
                 "\n **** erreur !! cas non prevu: cas = 3\n LesCondLim::Ecriture_base_info(...");
  // The header is written before the case is examined, so the stream has already received it when
  // the run stops.
  EXPECT_EQ(os.str(), "\n ****LesCondLim \n");
  KV_EXPECT_STOP(Relit(cl, plein, 3), "\n **** erreur !! cas non prevu: cas = 3\n LesCondLim::Lecture_base_info(...");
  KV_EXPECT_STOP(Relit(cl, " ****Charge blocage", 1),
                 "\n *** erreur en lecture, on attendait ****LesCondLim  et on a lue ****Charge");

  // a missing Tableau word in an incremental record
  std::string t = increment;
  // The inner search finds the second table, so the first one is read correctly before the error.
  t.replace(t.find("Tableau", t.find("reac_CLineaire")), 7, "Tablo");
  KV_EXPECT_STOP(Relit(cl, t, 2), "\n *** erreur en lecture d'un tableau, on attendait Tableau  et on a lue Tablo\n");

  // damaged full records: a missing Tableau word, a wrong reaction word, a record cut short
  std::vector<std::string> abimes;
  std::string a = plein;
  a.replace(a.find("Tableau", a.find(" CLL_en_entree ")), 7, "Tablo");
  abimes.push_back(a);
  LesCondLim avec_reac;
  // plein holds no reaction, hence no ReactStoc word to damage. The full record, then the
  // incremental one, give a manager whose full record has some.
  Relit(avec_reac, plein, 1);
  Relit(avec_reac, increment, 2);
  std::string b = Ecrit(avec_reac, 1);
  // rfind takes the last reaction of the record, so that nearly the whole text has been read when
  // the error is met.
  b.replace(b.rfind("ReactStoc"), 9, "ReactStok");
  abimes.push_back(b);
  // Ends the record after the conditions: the blocking, initial and linear tables are there, the
  // reactions are not.
  abimes.push_back(plein.substr(0, plein.find(" reactions ")));
  for (const std::string& s : abimes)
  {
    const kvtest::ResultatArret arret = kvtest::ExecuteJusquArret([&] { Relit(cl, s, 1); });
    EXPECT_TRUE(arret.arrete) << s;
    // The complete text is compared, so a table replaced before the error, even one with correct
    // contents of another kind, would show.
    EXPECT_EQ(Ecrit(cl, 1), plein);
  }
  // an incremental record cut in the reactions
  const std::string avant = Ecrit(avec_reac, 2);
  // The 30 characters cover "reac_CLineaire Tableau :taille", so the cut falls just before the
  // equals sign and the size of the second table is missing.
  const kvtest::ResultatArret arret = kvtest::ExecuteJusquArret(
      [&] { Relit(avec_reac, increment.substr(0, increment.find("reac_CLineaire") + 30), 2); });
  EXPECT_TRUE(arret.arrete);
  EXPECT_EQ(Ecrit(avec_reac, 2), avant);
}

}  // namespace
