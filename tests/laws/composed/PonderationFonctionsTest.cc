// Weightings by functions of several variables: reading of the function reference and its
// validation against the names given, the values of a function of global quantities and
// of a function of local quantities of a point, binding, checks, copies and the restart
// records (round trip, damaged words).

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "PonderationEssai.h"
#include "containers/List_io.h"
#include "frame/ParaGlob.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "laws/composed/Ponderation_GGlobal.h"
#include "laws/composed/Ponderation_TypeQuelconque.h"
#include "points/PtIntegMecaInterne.h"

using pondertest::Donnees;
using pondertest::Noms;
using pondertest::Record;
using pondertest::Remplace;

namespace {

// Ensures that global quantities exist during a test. A ParaGlob is created only when none is
// registered, and para stays null otherwise, so an existing one is neither replaced nor destroyed
// here. Temps goes through the static pointer and works in both cases; the object must be declared
// before anything that reads the global quantities.
struct Globales
{
  std::unique_ptr<ParaGlob> para{ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr};
  void Temps(double t) { ParaGlob::param->Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, t); }
};

// Text of the restart record at level 1. With nom_seul the function is written by its name alone,
// and the reader has to bind it afterwards.
std::string Ecrit(const Ponderation_GGlobal& p, bool nom_seul)
{
  return Record([&](std::ostream& s) { p.Ecriture_base_info(s, 1, nom_seul); });
}
std::string Ecrit(const Ponderation_TypeQuelconque& p, bool nom_seul)
{
  return Record([&](std::ostream& s) { p.Ecriture_base_info(s, 1, nom_seul); });
}

}  // namespace

// Follows one weighting through its life: a function taken from the registry, then one defined in
// place, then a copy, the restart records and the refusals. The state left by each stage serves
// the next.
TEST(Ponderation_GGlobal, ValeurDeLaFonctionDesGrandeursGlobales)
{
  Globales g;
  // a registry name written in capitals; then an inline function
  Donnees d("ft\nFONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= temps_courant^2\n"
            "fin_parametres_fonction_expression_litterale_\nsuite\n");
  Ponderation_GGlobal p;
  // The name of a weighting that has not been given a function yet.
  EXPECT_EQ(p.Nom_fonction(), "..");
  p.LecturePonderation(Noms({"TEMPS_COURANT"}), d.lecteur(), d.fonctions);
  Fonction_nD* f = p.Verif_complet();
  // Pointer equality: a named function is shared with the registry and not duplicated.
  EXPECT_EQ(f, d.fonctions.Trouve("ft"));
  for (double t : {0.25, 1.5})
  {
    g.Temps(t);
    // 3 * 0.25 + 1 = 1.75, then 3 * 1.5 + 1 = 5.5. The value follows the global time without any
    // argument being passed.
    EXPECT_DOUBLE_EQ((*p.C_proport()->Valeur_pour_variables_globales())(1), 3. * t + 1.) << t;
  }
  d.f.lecteur->NouvelleDonnee();
  // The same object is read again, so the function in place takes over from the reference to the
  // registry.
  p.LecturePonderation(Noms({"temps_courant"}), d.lecteur(), d.fonctions);
  // The reading stops on the last record of the function, so the caller has to ask for the next
  // one.
  EXPECT_EQ(d.Courant(), "fin_parametres_fonction_expression_litterale_");
  ASSERT_EQ(p.C_proport()->NomFonction(), "_");
  g.Temps(1.5);
  EXPECT_DOUBLE_EQ((*p.C_proport()->Valeur_pour_variables_globales())(1), 1.5 * 1.5);
  // a copy owns its own clone
  {
    // The inner scope destroys the copy before p is evaluated again, which shows that the copy
    // releases its own clone and not the function of p.
    Ponderation_GGlobal c(p);
    EXPECT_NE(c.C_proport(), p.C_proport());
    EXPECT_DOUBLE_EQ((*c.C_proport()->Valeur_pour_variables_globales())(1), 1.5 * 1.5);
  }
  EXPECT_DOUBLE_EQ((*p.C_proport()->Valeur_pour_variables_globales())(1), 1.5 * 1.5);

  // restart: full and name-only records
  const std::string rec = Ecrit(p, false);
  Ponderation_GGlobal relue;
  std::istringstream s(rec);
  relue.Lecture_base_info(s, 1, d.fonctions);
  EXPECT_EQ(Ecrit(relue, false), rec);
  EXPECT_DOUBLE_EQ((*relue.C_proport()->Valeur_pour_variables_globales())(1), 1.5 * 1.5);
  Ponderation_GGlobal n;
  // Binding by hand: the name is set first, then looked up in the registry.
  n.Nom_fonction() = "ft";
  n.Affectation_fonctions(d.fonctions);
  Ponderation_GGlobal nr;
  std::istringstream sn(Ecrit(n, true));
  // Without a registry the reading can only keep the name, so the function stays null until
  // Affectation_fonctions is called.
  nr.Lecture_base_info(sn, 1);
  EXPECT_EQ(nr.C_proport(), nullptr);
  nr.Affectation_fonctions(d.fonctions);
  EXPECT_EQ(nr.C_proport(), d.fonctions.Trouve("ft"));
  EXPECT_EQ(Ecrit(nr, false), Ecrit(n, false));
  // At level 2 the weighting writes nothing.
  EXPECT_EQ(Record([&](std::ostream& o) { n.Ecriture_base_info(o, 2, false); }), "");
  // damaged records, checks, binding
  for (const auto& c : {std::make_pair("Ponderation_GGlobal", "Ponderation_GGlob"), std::make_pair("fonction", "fonctio")})
  {
    Ponderation_GGlobal r;
    std::istringstream e(Remplace(rec, c.first, c.second));
    KV_EXPECT_STOP(r.Lecture_base_info(e, 1, d.fonctions),
                   std::string("(") + c.second + ") \n \n Ponderation_GGlobal::Lecture_base_info(...");
  }
  KV_EXPECT_STOP(Ponderation_GGlobal().Verif_complet(), "\n **** erreur1 Ponderation_GGlobal::Verif_complet(...");
  // nr already holds a function, whereas vide below has never had one: the same unknown name leads
  // to two different errors.
  nr.Nom_fonction() = "absente";
  KV_EXPECT_STOP(nr.Affectation_fonctions(d.fonctions),
                 "\n **** erreur1 Ponderation_GGlobal::Affectation_fonctions(...\n on ne trouve pas la fonction absente");
  Ponderation_GGlobal vide;
  vide.Nom_fonction() = "absente";
  KV_EXPECT_STOP(vide.Affectation_fonctions(d.fonctions),
                 "\n **** erreur2 Ponderation_GGlobal::Affectation_fonctions(...\n on ne trouve pas la courbes absente");
}

// The refusals depend on the names given with the function, and each one is raised as an error on
// the data record.
TEST(Ponderation_GGlobal, FonctionsRefusees)
{
  Globales g;
  struct Cas
  {
    const char* fonction;
    std::initializer_list<const char*> noms;
    const char* message;
  };
  // ft has one global variable, so two names fail on the count, while a single wrong name passes
  // the count and fails on the name. The variables x and y of fl are not global, hence the 0 in
  // its message. fv has the right variable but two components.
  const Cas cas[] = {
      {"ft", {"temps_courant", "energie_cinetique"}, "\n erreur en lecture, la fonction nD ft utilise  1 variables alors qu'il en faut 2"},
      {"fl", {"temps_courant"}, "\n erreur en lecture, la fonction nD fl utilise  0 variables alors qu'il en faut 1"},
      {"fv", {"temps_courant"}, "\n erreur en lecture, la fonction fv est une fonction vectorielle a   2 composante alors"},
      {"ft", {"energie_cinetique"}, "\n erreur en lecture, la fonction ft devrait contenir la grandeur globale  energie_cinetique"},
      {"ft", {"compte"}, " devrait contenir la grandeur globale  compte et ce n'est pas le cas !  "},
  };
  for (const Cas& c : cas)
  {
    // A new reader for each case, since a refused reading leaves the previous one in the middle of
    // its data.
    Donnees d(std::string(c.fonction) + "\n");
    Ponderation_GGlobal p;
    KV_EXPECT_EXCEPTION(p.LecturePonderation(List_io<std::string>(c.noms.begin(), c.noms.end()), d.lecteur(), d.fonctions),
                        UtilLecture::ErrNouvelleDonnee, c.message);
  }
  // an empty list accepts any function, even a vectorial one
  Donnees d("fv\n");
  Ponderation_GGlobal p;
  p.LecturePonderation(List_io<std::string>(), d.lecteur(), d.fonctions);
  EXPECT_EQ(p.C_proport(), d.fonctions.Trouve("fv"));
}

// Here the caller supplies the values: the weighting keeps the kinds of the arguments and a table
// for their values, and the function is evaluated on that table.
TEST(Ponderation_TypeQuelconque, ValeurDeLaFonctionDesGrandeursDuPoint)
{
  Globales g;
  Donnees d("fl\n");
  Ponderation_TypeQuelconque p;
  p.LecturePonderation(Noms({"x", "y"}), d.lecteur(), d.fonctions);
  // The check goes by stages: a function without argument kinds is refused, then kinds without a
  // table of the same size, and only the complete object passes.
  KV_EXPECT_STOP(p.Verif_complet(), "\n **** erreur2 Ponderation_TypeQuelconque::Verif_complet(...");
  // The order matters: the kinds follow the variables x and y of the function.
  p.Type_arguments().push_back(DEF_EQUIVALENTE);
  p.Type_arguments().push_back(CONTRAINTE_MISES);
  KV_EXPECT_STOP(p.Verif_complet(), "\n **** erreur3 Ponderation_TypeQuelconque::Verif_complet(...");
  p.Valeurs_arguments().Change_taille(2);
  p.Verif_complet();
  // the user puts the values of the point's quantities and evaluates the function
  PtIntegMecaInterne pti(3);
  pti.Deformation_equi()(1) = 0.02;
  pti.Sig_equi()(1) = 150.;
  // Values go in the same order as the kinds.
  p.Valeurs_arguments()(1) = pti.Deformation_equi_const()(1);
  p.Valeurs_arguments()(2) = pti.Sig_equi_const()(1);
  const double x = 0.02, y = 150.;
  // 0.02 * 150 + 2 * 0.02 = 3.04. Swapped arguments would give 3 + 300 = 303, so the order is
  // checked too.
  EXPECT_DOUBLE_EQ((*p.C_proport()->Valeur_FnD_tab_scalaire(&p.Valeurs_arguments()))(1), x * y + 2. * x);

  // restart round trip: the arguments in order, the values sized with them
  const std::string rec = Ecrit(p, false);
  Ponderation_TypeQuelconque relue;
  std::istringstream s(rec);
  relue.Lecture_base_info(s, 1, d.fonctions);
  EXPECT_EQ(Ecrit(relue, false), rec);
  ASSERT_EQ(relue.Type_arguments().size(), 2u);
  EXPECT_EQ(relue.Type_arguments().front(), DEF_EQUIVALENTE);
  EXPECT_EQ(relue.Type_arguments().back(), CONTRAINTE_MISES);
  relue.Verif_complet();
  // name only
  Ponderation_TypeQuelconque nr;
  std::istringstream sn(Ecrit(p, true));
  nr.Lecture_base_info(sn, 1);
  EXPECT_EQ(nr.C_proport(), nullptr);
  // Even the name-only record carries the arguments, and the table of values is sized while
  // reading.
  EXPECT_EQ(nr.Valeurs_arguments().Taille(), 2);
  nr.Affectation_fonctions(d.fonctions);
  EXPECT_EQ(Ecrit(nr, false), rec);
  // no argument: the label then " fin_argu", read back empty
  Ponderation_TypeQuelconque vide;
  const std::string rec_vide = Ecrit(vide, false);
  EXPECT_NE(rec_vide.find("\n argument(s):  fin_argu"), std::string::npos) << rec_vide;
  // Starts from a full copy of p, so that reading an empty record has to clear the arguments and
  // the function already present.
  Ponderation_TypeQuelconque rv(p);
  std::istringstream sv(rec_vide);
  rv.Lecture_base_info(sv, 1, d.fonctions);
  EXPECT_TRUE(rv.Type_arguments().empty());
  EXPECT_EQ(rv.C_proport(), nullptr);
  EXPECT_EQ(Ecrit(rv, false), rec_vide);
  // damaged records
  struct Cas
  {
    std::string texte;
    const char* message;
  };
  // Each case damages one word: the label, an argument, the closing word, the keyword of the
  // function. Without fin_argu the reader runs out of words, hence the different message.
  const Cas cas[] = {
      {Remplace(rec, "argument(s):", "argument(s)"), "on attendait argument(s):, on a lu: (argument(s))"},
      {Remplace(rec, "CONTRAINTE_MISES", "CONTRAINTE_MISE"), "on attendait une grandeur ou fin_argu, on a lu: (CONTRAINTE_MISE)"},
      {Remplace(rec, " fin_argu", ""), "un mot manque"},
      {Remplace(rec, "fonction fl", "fonctions fl"), "on attendait pointeur_null ou fonction, on a lu: (fonctions)"},
  };
  for (const Cas& c : cas)
  {
    Ponderation_TypeQuelconque r;
    std::istringstream e(c.texte);
    KV_EXPECT_STOP(r.Lecture_base_info(e, 1, d.fonctions), c.message);
    // The first attempt has consumed its stream, so the second check, on the name of the method in
    // the message, needs a new one.
    std::istringstream e2(c.texte);
    KV_EXPECT_STOP(r.Lecture_base_info(e2, 1, d.fonctions), "\n Ponderation_TypeQuelconque::Lecture_base_info(...");
  }
}

TEST(Ponderation_TypeQuelconque, FonctionsRefuseesEtCopie)
{
  Globales g;
  struct Cas
  {
    const char* fonction;
    std::initializer_list<const char*> noms;
    const char* message;
  };
  // As for global quantities, the count is tested before the names: x, y, z fail on the number,
  // whereas x, z have the right number and fail on z. Here the local variables of fl are counted.
  const Cas cas[] = {
      {"fl", {"x", "y", "z"}, "\n erreur en lecture, la fonction nD fl utilise  2 variables alors qu'il en faut 3"},
      {"fv", {"temps_courant"}, " est une fonction vectorielle a   2 composante(s) alors qu'elle devrait etre scalaire ! "},
      {"fl", {"x", "z"}, "\n erreur en lecture, la fonction fl devrait contenir la grandeur   z et ce n'est pas le cas !  "},
  };
  for (const Cas& c : cas)
  {
    Donnees d(std::string(c.fonction) + "\n");
    Ponderation_TypeQuelconque p;
    std::string sortie;
    KV_EXPECT_EXCEPTION(p.LecturePonderation(List_io<std::string>(c.noms.begin(), c.noms.end()), d.lecteur(), d.fonctions),
                        UtilLecture::ErrNouvelleDonnee, c.message);
  }
  // a global quantity in capitals is accepted; an inline function is cloned by a copy
  Donnees d("ft\nFONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= a\n  fct= 5*a\n"
            "fin_parametres_fonction_expression_litterale_\n");
  Ponderation_TypeQuelconque p;
  p.LecturePonderation(Noms({"TEMPS_COURANT"}), d.lecteur(), d.fonctions);
  d.f.lecteur->NouvelleDonnee();
  // Replaces the registry function by one defined in place, which is the kind that a copy has to
  // clone.
  p.LecturePonderation(Noms({"a"}), d.lecteur(), d.fonctions);
  Ponderation_TypeQuelconque c(p);
  ASSERT_NE(c.C_proport(), p.C_proport());
  Tableau<double> a(1, 0.5);
  // 5 * 0.5 = 2.5, obtained through the clone.
  EXPECT_DOUBLE_EQ((*c.C_proport()->Valeur_FnD_tab_scalaire(&a))(1), 2.5);
  // Assigning an empty weighting drops the clone held by c. The next two checks show that p still
  // evaluates its own function and that c has none left.
  c = Ponderation_TypeQuelconque();
  EXPECT_DOUBLE_EQ((*p.C_proport()->Valeur_FnD_tab_scalaire(&a))(1), 2.5);
  KV_EXPECT_STOP(c.Verif_complet(), "\n **** erreur1 Ponderation_TypeQuelconque::Verif_complet(...");
}
