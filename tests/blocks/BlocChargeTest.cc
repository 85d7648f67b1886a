// Load blocks: options of a record (attribute, curve, load function, scale, time window),
// the time window, binding of the window functions, the restart form, bad records.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "blocks/BlocCharge.h"
#include "blocks/BlocDdlLim.h"
#include "blocks/BlocScalVecTypeCharge.h"
#include "conditions/PTorseurPonct.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"

namespace {

using BlocPoint = BlocCharge<BlocDdlLim<BlocForces> >;
using BlocPression = BlocCharge<BlocDdlLim<BlocIntensite> >;
using BlocTorseur = BlocCharge<BlocDdlLim<PTorseurPonct> >;

// Functions of global quantities: a bound 0.25, a bound 3, two components, and one of an
// ordinary variable.
const char* const fonctions_fenetre =
    "les_fonctions_nD\n"
    "f_quart FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 0.25\nfin_parametres_fonction_expression_litterale_\n"
    "f_trois FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 3\nfin_parametres_fonction_expression_litterale_\n"
    "f_deux FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1, 2\nfin_parametres_fonction_expression_litterale_\n"
    "f_x FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= x\n  fct= x\nfin_parametres_fonction_expression_litterale_\n"
    "f_Re FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 0, 0, -100\nfin_parametres_fonction_expression_litterale_\n"
    "resultats\n";

// The fixture keeps what the blocks need during a test. Lu reads one record into a fresh block,
// LitFonctions fills the function table used for binding, and Ecrit gives the restart text that
// operator>> reads back. ParaGlob is set to dimension 3, which is why the point forces and torsors
// below are given with three components.
class BlocChargeEssai : public ::testing::Test
{
 protected:
  // A block of type B read from the first record of contenu.
  template <class B>
  B Lu(const std::string& contenu)
  {
    // Replacing f destroys the reader of the previous call, so a reference to an earlier lecteur
    // must not be kept across two calls. The last reader stays alive until the next call or the
    // end of the test.
    f = std::make_unique<FichierCourbes>(contenu);
    B b;
    b.Lecture(*f->lecteur);
    return b;
  }
  void LitFonctions()
  {
    // g and its reader end with this method, while the functions stay in the member fonctions. The
    // capture keeps what the reading prints out of the test output.
    FichierCourbes g(fonctions_fenetre);
    kvtest::CaptureCout([&] { fonctions.Lecture(*g.lecteur); });
  }
  template <class B>
  static std::string Ecrit(const B& b)
  {
    std::ostringstream os;
    // 17 significant digits bring any double back to exactly the same value. With the default 6
    // digits, a value such as 1.2345678 would come back changed and the equality tests on reread
    // blocks would not hold.
    os.precision(17);
    os << b;
    return os.str();
  }

  // Members are built in the order of declaration and destroyed in reverse. para therefore exists
  // before the tables, and courbes before fonctions, which is given its address.
  ParaGlob para{3};
  std::unique_ptr<FichierCourbes> f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
};

TEST_F(BlocChargeEssai, DefaultsWithoutOptions)
{
  // With no option word after the three components, an empty name stands for no curve or no
  // function, the scale is neutral at 1, and the attribute is the placeholder "_" rather than an
  // empty string.
  const BlocPoint b = Lu<BlocPoint>("N_bord PONCTUELLE 1 2 3\n");
  EXPECT_EQ(b.NomRef(), "N_bord");
  EXPECT_EQ(b.NomCourbeCharge(), "");
  EXPECT_EQ(b.NomF_charge(), "");
  EXPECT_EQ(b.Echelle_courbe(), 1.);
  EXPECT_EQ(b.Temps_mini(), 0.);
  EXPECT_EQ(b.Temps_maxi(), 1e16);
  EXPECT_EQ(b.Attribut(), "_");
  // A copy must compare equal, which exercises the copy constructor and operator== together.
  EXPECT_EQ(b, BlocPoint(b));
}

TEST_F(BlocChargeEssai, OptionsRead)
{
  // One record and the whole state expected from its options. f_min and f_max are the names of the
  // nD functions giving the window bounds, empty when the bound is a number or the default.
  struct Cas
  {
    std::string enregistrement;
    std::string attribut, courbe, f_charge;
    double echelle, t_min, t_max;
    std::string f_min, f_max;
  };
  // The block holds one scale, shared by the curve and the function: with "ECHELLE: 2" after the
  // curve and "ECHELLE: 5" after the function, the last one read wins and 5 is expected. A bound
  // given by a function leaves the numeric bounds at 0 and 1e16, since nothing is bound or
  // evaluated at reading.
  const std::vector<Cas> table = {
      {"N_bord PONCTUELLE 1 2 3 ATTRIBUT_ sur_volume_initial_\n", "sur_volume_initial_", "", "", 1., 0., 1e16, "", ""},
      {"N_bord PONCTUELLE 1 2 3 COURBE_CHARGE: rampe\n", "_", "rampe", "", 1., 0., 1e16, "", ""},
      {"N_bord PONCTUELLE 1 2 3 COURBE_CHARGE: rampe ECHELLE: 3\n", "_", "rampe", "", 3., 0., 1e16, "", ""},
      {"N_bord PONCTUELLE 1 2 3 Fonction_nD_CHARGE: fc ECHELLE: -2.5e-1\n", "_", "", "fc", -0.25, 0., 1e16, "", ""},
      {"N_bord PONCTUELLE 1 2 3 COURBE_CHARGE: c ECHELLE: 2 Fonction_nD_CHARGE: fc ECHELLE: 5\n", "_", "c", "fc", 5.,
       0., 1e16, "", ""},
      {"N_bord PONCTUELLE 1 2 3 TEMPS_MINI= 0.5\n", "_", "", "", 1., 0.5, 1e16, "", ""},
      {"N_bord PONCTUELLE 1 2 3 TEMPS_MAXI= 2\n", "_", "", "", 1., 0., 2., "", ""},
      {"N_bord PONCTUELLE 1 2 3 TEMPS_MINI= fct_nD: f_quart TEMPS_MAXI= fct_nD: f_trois\n", "_", "", "", 1., 0., 1e16,
       "f_quart", "f_trois"},
      // every option, in their order
      {"nom_mail= M2 N_bord PONCTUELLE 1 2 3 ATTRIBUT_ a COURBE_CHARGE: c ECHELLE: 2 Fonction_nD_CHARGE: fc "
       "ECHELLE: 6 TEMPS_MINI= 1 TEMPS_MAXI= 4\n",
       "a", "c", "fc", 6., 1., 4., "", ""},
      // a field of values carries its options on its closing record
      {"N_bord PONCTUELLE champ_de_valeurs:\n 1 2 3\n 4 5 6\n"
       "ATTRIBUT_ a fin_champ_de_valeurs: COURBE_CHARGE: c ECHELLE: 7 TEMPS_MAXI= 9\n",
       "a", "c", "", 7., 0., 9., "", ""},
  };
  for (const Cas& c : table)
  {
    SCOPED_TRACE(c.enregistrement);
    const BlocPoint b = Lu<BlocPoint>(c.enregistrement);
    EXPECT_EQ(b.Attribut(), c.attribut);
    EXPECT_EQ(b.NomCourbeCharge(), c.courbe);
    EXPECT_EQ(b.NomF_charge(), c.f_charge);
    EXPECT_EQ(b.Echelle_courbe(), c.echelle);
    EXPECT_EQ(b.Temps_mini(), c.t_min);
    EXPECT_EQ(b.Temps_maxi(), c.t_max);
    EXPECT_EQ(b.NomFctnD_t_min(), c.f_min);
    EXPECT_EQ(b.NomFctnD_t_max(), c.f_max);
  }
  // Index 8, counted from 0, is the row starting with nom_mail=, and back() below is the row with
  // the field of values. A row inserted before the first or added after the second would shift
  // these checks to another record.
  const BlocPoint m = Lu<BlocPoint>(table[8].enregistrement);
  // ASSERT ends the test here on a null pointer, which the next line would otherwise dereference.
  ASSERT_NE(m.NomMaillage(), nullptr);
  EXPECT_EQ(*m.NomMaillage(), "M2");
  EXPECT_EQ(Lu<BlocPoint>(table.back().enregistrement).Champ(), 1);
}

TEST_F(BlocChargeEssai, BadRecordsStopAndLeaveTheBlock)
{
  struct Cas
  {
    std::string enregistrement;
    std::string message;
  };
  // The options have a fixed order: attribute, curve with its scale, nD function with its scale,
  // minimum time, maximum time. A known option met too late is reported as repeated or out of
  // order, any other leftover word as unknown or one value too many. The scale is optional after a
  // single curve or function, but a curve followed by a function must have its own, so
  // "COURBE_CHARGE: c Fonction_nD_CHARGE: fc ECHELLE: 2" is refused although a scale comes later.
  const std::vector<Cas> table = {
      {"N_bord PONCTUELLE 1 2 3 COURBE_CHARGE: c ATTRIBUT_ a\n",
       "erreur en lecture du chargement sur la reference N_bord : le mot \"ATTRIBUT_\" n'est pas lu par ce "
       "chargement (option repetee ou hors de l'ordre), fichier calc.info ligne 1"},
      {"N_bord PONCTUELLE 1 2 3 xCOURBE_CHARGE: c\n",
       "le mot \"xCOURBE_CHARGE:\" n'est pas lu par ce chargement (mot inconnu ou valeur en trop)"},
      {"N_bord PONCTUELLE 1 2 3 COURBE_CHARGE:\n", "erreur de syntaxe en lecture du nom de la courbe"},
      {"N_bord PONCTUELLE 1 2 3 COURBE_CHARGE: c Fonction_nD_CHARGE: fc ECHELLE: 2\n",
       "erreur de syntaxe en lecture du facteur d'echelle"},
      {"N_bord PONCTUELLE 1 2 3 ECHELLE: 2 COURBE_CHARGE: c\n", "le mot \"ECHELLE:\" n'est pas lu"},
      {"N_bord PONCTUELLE 1 2 3 Fonction_nD_CHARGE:\n", "erreur de syntaxe en lecture du nom de la fonction nD"},
      // mistyped numbers are refused, not taken as 0
      {"N_bord PONCTUELLE 1 2 3 COURBE_CHARGE: c ECHELLE: 2,5\n",
       "erreur en lecture du facteur d'echelle, on attendait un nombre et on a lu: 2,5"},
      {"N_bord PONCTUELLE 1 2 3 TEMPS_MINI= l.5\n", "erreur en lecture du temps mini, on attendait un nombre et on a lu: l.5"},
      {"N_bord PONCTUELLE 1 2 3 TEMPS_MAXI=\n", "erreur en lecture du temps maxi, on attendait un nombre"},
      {"N_bord PONCTUELLE 1 2 3 TEMPS_MINI= fct_nD:\n", "nom de fonction nD manquant apres fct_nD:"},
      {"N_bord PONCTUELLE 1 2 3 TEMPS_MAXI= 2 TEMPS_MINI= 1\n",
       "le mot \"TEMPS_MINI=\" n'est pas lu par ce chargement (option repetee ou hors de l'ordre)"},
      // words passed over before: a value too many, an option without its sign, words
      // between the options, values on the closing record of a field
      {"N_bord PONCTUELLE 1 2 3 4\n", "le mot \"4\" n'est pas lu par ce chargement (mot inconnu ou valeur en trop)"},
      {"N_bord PONCTUELLE 1 2 3 TEMPS_MAXI 0.5\n", "le mot \"TEMPS_MAXI\" n'est pas lu"},
      {"N_bord PONCTUELLE 1 2 3 COURBE_CHARGE: c mot TEMPS_MAXI= 4\n", "le mot \"mot\" n'est pas lu"},
      {"N_bord PONCTUELLE 1 2 3 TEMPS_MINI= 1 autre\n", "le mot \"autre\" n'est pas lu"},
      {"N_bord PONCTUELLE champ_de_valeurs:\n 1 2 3\n 4 5 6 fin_champ_de_valeurs:\n",
       "le mot \"4\" n'est pas lu par ce chargement"},
      {"N_bord PONCTUELLE champ_de_valeurs:\n 1 2 3\n fin_champ_de_valeurs: fin_champ_de_valeurs:\n",
       "le mot \"fin_champ_de_valeurs:\" n'est pas lu par ce chargement"},
  };
  for (const Cas& c : table)
  {
    SCOPED_TRACE(c.enregistrement);
    f = std::make_unique<FichierCourbes>(c.enregistrement);
    BlocPoint b;
    // Several records fail late: "TEMPS_MINI= 1 autre" is refused on its last word, after a valid
    // bound. Comparing with this copy shows that no value read before the error stays in the
    // block.
    const BlocPoint avant = b;
    KV_EXPECT_EXCEPTION(b.Lecture(*f->lecteur), UtilLecture::ErrNouvelleDonnee, c.message);
    EXPECT_EQ(b, avant);
  }
}

TEST_F(BlocChargeEssai, TimeWindow)
{
  // ignore is the expected return of Pas_a_prendre_en_compte, where true means the load is not
  // applied at that time.
  struct Cas
  {
    std::string options;
    double temps;
    bool ignore;
  };
  // The window excludes its lower bound and includes its upper one: with a minimum of 0.5 the load
  // is ignored at 0.5 and applied at 0.50001, with a maximum of 2 it is applied at 2 and ignored
  // at 2.0001. By default time 0 is therefore outside, and a load needed at 0 must have a negative
  // minimum, as in the last row.
  const std::vector<Cas> table = {
      {"", 0., true},           {"", 1e-12, false},       {"", 1e16, false},        {"", 2e16, true},
      {"TEMPS_MINI= 0.5", 0.5, true}, {"TEMPS_MINI= 0.5", 0.50001, false}, {"TEMPS_MAXI= 2", 2., false},
      {"TEMPS_MAXI= 2", 2.0001, true}, {"TEMPS_MAXI= 2", 0., true}, {"TEMPS_MINI= -1 TEMPS_MAXI= 2", 0., false},
  };
  for (const Cas& c : table)
  {
    SCOPED_TRACE(c.options + " at " + std::to_string(c.temps));
    BlocPression b = Lu<BlocPression>("F_haut PRESSION 3 " + c.options + "\n");
    EXPECT_EQ(b.Pas_a_prendre_en_compte(c.temps), c.ignore);
  }
}

TEST_F(BlocChargeEssai, WindowFunctionsBoundForEveryKind)
{
  // The functions must be in the table before any block is bound to them by name.
  LitFonctions();
  // a pressure block: its window follows its functions once bound
  BlocPression p = Lu<BlocPression>("F_haut PRESSION 3 TEMPS_MINI= fct_nD: f_quart TEMPS_MAXI= fct_nD: f_trois\n");
  EXPECT_FALSE(p.Pas_a_prendre_en_compte(0.2));  // not bound: ]0, 1e16]
  ASSERT_TRUE(p.Mise_en_place_des_fonction_nD(fonctions));
  // Once bound, f_quart and f_trois give the window ]0.25, 3]. The times are taken on both sides
  // of each bound and on the bounds themselves, so 0.2, accepted just before the binding, is now
  // ignored.
  const struct { double t; bool ignore; } instants[] = {{0.2, true}, {0.25, true}, {0.3, false}, {3., false}, {3.1, true}};
  for (const auto& i : instants)
    EXPECT_EQ(p.Pas_a_prendre_en_compte(i.t), i.ignore) << i.t;
  // The accessors now give the values of the functions instead of the defaults 0 and 1e16.
  EXPECT_EQ(p.Temps_mini(), 0.25);
  EXPECT_EQ(p.Temps_maxi(), 3.);

  // the torsor binds its own functions as well
  BlocTorseur t = Lu<BlocTorseur>(
      "N_haut TORSEUR_PONCT Re= Fonction_nD_Re: f_Re Mo= 0 0 0 centre_= 0 0 0 TEMPS_MAXI= fct_nD: f_trois\n");
  // A single call has to bind both levels: f_Re for the resultant inside the torsor and f_trois
  // for the window around it. The two checks below cover one level each: 3.5 is beyond the bound
  // 3, and the force -100 can come from f_Re alone.
  ASSERT_TRUE(t.Mise_en_place_des_fonction_nD(fonctions));
  EXPECT_TRUE(t.Pas_a_prendre_en_compte(3.5));
  EXPECT_EQ(t.Resultante(Coordonnee(0., 0., 0.)), Coordonnee(0., 0., -100.));

  // A bound must be one number. f_deux returns two components, so the stop comes at the binding,
  // before any time is tested.
  BlocPoint deux = Lu<BlocPoint>("N_bord PONCTUELLE 1 2 3 TEMPS_MINI= fct_nD: f_deux\n");
  KV_EXPECT_STOP(deux.Mise_en_place_des_fonction_nD(fonctions),
                 " cas du calcul du temps mini en retour, le nombre de composante2 est different de 1");
  // f_x returns one component, so the binding succeeds. Its dependence on x, which is not a global
  // quantity, is detected later, when the window is evaluated for a given time.
  BlocPoint x = Lu<BlocPoint>("N_bord PONCTUELLE 1 2 3 TEMPS_MAXI= fct_nD: f_x\n");
  ASSERT_TRUE(x.Mise_en_place_des_fonction_nD(fonctions));
  KV_EXPECT_STOP(x.Pas_a_prendre_en_compte(1.),
                 "utilisee pour donner le temps maxi   seule la dependance aux grandeurs globales est autorisee");
}

TEST_F(BlocChargeEssai, DisplayShowsEveryOption)
{
  const BlocPoint b = Lu<BlocPoint>(
      "nom_mail= M1 N_bord PONCTUELLE 1 2 3 ATTRIBUT_ a COURBE_CHARGE: c ECHELLE: 2 Fonction_nD_CHARGE: fc ECHELLE: 2 "
      "TEMPS_MINI= 0.5 TEMPS_MAXI= fct_nD: f_trois\n");
  const std::string s = kvtest::CaptureCout([&] {
    // The precision of std::cout is shared by the whole program, so it is set here to keep the
    // expected text independent of what ran before.
    std::cout.precision(6);
    b.Affiche();
  });
  EXPECT_NE(s.find("\n nom_mail= M1"), std::string::npos) << s;
  // The minimum is shown as a number and the maximum as the name of its function. The scale
  // appears once, although the record gives it twice.
  EXPECT_NE(s.find("\n nom_courbe_de_charge: c echelle: 2 temps_mini= 0.5 fct_nD: f_trois activite_actuelle: 0 "
                   "attribut: a\n f_charge: fc"),
            std::string::npos)
      << s;
}

TEST_F(BlocChargeEssai, RestartRoundTrip)
{
  // The records cover a block without options, numeric bounds with a mesh name, bounds given by
  // functions, and a field of values. 0.1 and 0.3 have no exact binary form, so they also test the
  // precision of the written text.
  const std::vector<std::string> enregistrements = {
      "N_bord PONCTUELLE 1 2 3\n",
      "nom_mail= M2 N_bord PONCTUELLE 1 2 3 ATTRIBUT_ a COURBE_CHARGE: c ECHELLE: 0.1 TEMPS_MINI= 0.3 TEMPS_MAXI= 2\n",
      "N_bord PONCTUELLE 1 2 3 Fonction_nD_CHARGE: fc TEMPS_MINI= fct_nD: f_quart TEMPS_MAXI= fct_nD: f_trois\n",
      "N_bord PONCTUELLE champ_de_valeurs:\n 1 2 3\n 4 5 6\nfin_champ_de_valeurs: COURBE_CHARGE: c\n",
  };
  for (const std::string& e : enregistrements)
  {
    SCOPED_TRACE(e);
    const BlocPoint b = Lu<BlocPoint>(e);
    const std::string texte = Ecrit(b);
    std::istringstream is(texte);
    // relu starts from the defaults, so whatever differs from them in b has to come from the text.
    BlocPoint relu;
    is >> relu;
    EXPECT_EQ(relu, b) << texte;
    // Writing the reread block again also compares, as text, any written item that operator==
    // might not look at.
    EXPECT_EQ(Ecrit(relu), texte);
  }
  // the pressure and torsor kinds as well
  const BlocPression p = Lu<BlocPression>("F_haut PRESSION 3 ATTRIBUT_ x TEMPS_MAXI= 5\n");
  std::istringstream is(Ecrit(p));
  BlocPression pr;
  is >> pr;
  EXPECT_EQ(pr, p);
  const BlocTorseur t = Lu<BlocTorseur>("N_haut TORSEUR_PONCT Re= 0 0 -100 Mo= 1 2 3 centre_= 1 2.5 -3 COURBE_CHARGE: c\n");
  std::istringstream it(Ecrit(t));
  BlocTorseur tr;
  it >> tr;
  EXPECT_EQ(tr, t);
  // As above, the text is compared in addition to the blocks.
  EXPECT_EQ(Ecrit(tr), Ecrit(t));
}

TEST_F(BlocChargeEssai, BadRestartStops)
{
  const BlocPoint b = Lu<BlocPoint>("N_bord PONCTUELLE 1 2 3 TEMPS_MINI= 0.5\n");
  std::string texte = Ecrit(b);
  const std::string juste = " temps_mini= 0.5";
  // If the text were not found, find would give npos and the replace below would throw
  // out_of_range. The assertion stops first and shows the text.
  ASSERT_NE(texte.find(juste), std::string::npos) << texte;
  // The digit 0 becomes the letter O, so the bound can no longer be read as a number.
  texte.replace(texte.find(juste), juste.size(), " temps_mini= O.5");
  std::istringstream is(texte);
  BlocPoint relu;
  KV_EXPECT_STOP(is >> relu, "borne de temps illisible");
  // a record cut after the curve name
  std::istringstream court(Ecrit(b).substr(0, Ecrit(b).find(" echelle:")));
  // The text ends just before " echelle:", so the stream runs out where the scale is expected. The
  // reading must stop there rather than keep a default scale.
  KV_EXPECT_STOP(court >> relu, "erreur en lecture d'un bloc de chargement, echelle illisible");
}

}  // namespace
