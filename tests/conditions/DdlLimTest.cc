// Blocked or imposed conditions read from records of a command file, written to the
// restart form and read back.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ConstantesConditions.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "conditions/DdlLim.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"

namespace {

// The restart text serves twice in these tests: as the source that is read back, and as a form
// that can be compared character by character.
std::string Ecrit(const DdlLim& d)
{
  std::ostringstream os;
  os << d;
  return os.str();
}

// Written, read into a fresh record, equal and written again identically.
void AllerRetour(const DdlLim& d)
{
  const std::string texte = Ecrit(d);
  // Starting from a default record means that a value left out of the text, or not read from it,
  // stays at its default and breaks the equality below.
  DdlLim relu;
  std::istringstream is(texte);
  is >> relu;
  EXPECT_EQ(relu, d) << texte;
  // The second text is compared too, so a difference that shows in the written form fails the test
  // even if the equality operator does not see it.
  EXPECT_EQ(Ecrit(relu), texte);
}

// Gives each test a temporary directory and a reader. Lit does the whole path from text to
// condition with the output captured; tests that look at the output or at an exception call Ouvre
// and then run Lecture themselves.
class DdlLimLecture : public ::testing::Test
{
 protected:
  // Reads one condition from the first record of the given file.
  DdlLim Lit(const std::string& contenu)
  {
    // Has to come first: it creates the reader and moves it to the first record, where Lecture
    // starts.
    Ouvre(contenu);
    DdlLim d;
    kvtest::CoutCapture capture;
    d.Lecture(*lec);
    return d;
  }
  // Leaves lec on the first record, ready for Lecture. It may be called again in the same test, as
  // the loop over the bad records does; each call rewrites the file and replaces the reader.
  void Ouvre(const std::string& contenu)
  {
    // The file must exist before OuvrirFichier; its name without the suffix is the one handed to
    // Lecteur.
    RepertoireTemporaire::Ecrire("calc.info", contenu);
    lec = Lecteur("calc");
    kvtest::CoutCapture capture;
    lec->OuvrirFichier();
    lec->NouvelleDonnee();
  }
  // Declared before lec because members are destroyed in reverse order: the reader goes first,
  // then the directory holding its file.
  RepertoireTemporaire rep;
  std::unique_ptr<UtilLecture> lec;
};

// Expected entry: kind, value, curve, function, scale.
struct Entree
{
  Enum_ddl e;
  double val;
  // An empty name means that the entry has no curve or no function; the scale is then expected to
  // be 1.
  std::string courbe, fct;
  double echelle;
};

// One record with everything that must be found in the condition after reading; entrees follows
// the order of the items in the record.
struct CasListe
{
  const char* record;
  std::vector<Entree> entrees;
  const char* maillage;  // null: none
  // A bound given by a function keeps its default number here, 0 or G, and the function name is
  // expected in the matching field below. With TEMPS_MAXI= fct_nD: ft, tmax is G and fct_tmax is
  // "ft".
  double tmin, tmax;
  const char* fct_tmin;
  const char* fct_tmax;
  bool relatif;
  EnuTypeCL type;
};

TEST_F(DdlLimLecture, EveryPlainFormFromRecords)
{
  // Sets the dimension of the problem, which reading depends on: UY, for instance, is refused in
  // dimension 1. It has to live as long as conditions are being read.
  ParaGlob para(3);
  // a record longer than any fixed line: every item is read
  const std::string long_nom(60, 'c');
  const std::string rec_long = "N_bord 'UX= COURBE_CHARGE: " + long_nom + "' 'UY= COURBE_CHARGE: " + long_nom +
                               "' 'UZ= COURBE_CHARGE: " + long_nom + "' UX TEMPS_MAXI= 7\n";
  // Guards the purpose of the case: the three names alone give 180 characters and the keywords
  // bring the record to 270, so a shorter name would not silently make it an ordinary line.
  ASSERT_GT(rec_long.size(), 200u);
  // Points held by the rows: a comma may follow an item, curve and function come in either order,
  // and an unknown may still follow the time window (UY after TEMPS_MAXI= 3). The same unknown may
  // appear twice when its values agree, as UX and 'UX= 0' do; two different values are refused in
  // BadRecordsStopWithTheirMessages.
  const std::vector<CasListe> cas = {
      {"N_bord UX UY\n", {{UX, 0, "", "", 1}, {UY, 0, "", "", 1}}, nullptr, 0, G, "", "", false, RIEN_TYPE_CL},
      {"N_bord 'UX= 0.5', UZ\n", {{UX, 0.5, "", "", 1}, {UZ, 0, "", "", 1}}, nullptr, 0, G, "", "", false,
       RIEN_TYPE_CL},
      {"N_bord 'UX=-2.5e-3'\n", {{UX, -2.5e-3, "", "", 1}}, nullptr, 0, G, "", "", false, RIEN_TYPE_CL},
      {"N_bord 'UX= COURBE_CHARGE: c1 ECHELLE: 2'\n", {{UX, 0, "c1", "", 2}}, nullptr, 0, G, "", "", false,
       RIEN_TYPE_CL},
      {"N_bord 'UY= Fonction_nD_CHARGE: f1 COURBE_CHARGE: c2'\n", {{UY, 0, "c2", "f1", 1}}, nullptr, 0, G, "", "",
       false, RIEN_TYPE_CL},
      {"N_bord 'UY= COURBE_CHARGE: c2 Fonction_nD_CHARGE: f1 ECHELLE: 0.25'\n", {{UY, 0, "c2", "f1", 0.25}},
       nullptr, 0, G, "", "", false, RIEN_TYPE_CL},
      {"nom_mail= M1 N_bord UX 'UX= 0'\n", {{UX, 0, "", "", 1}, {UX, 0, "", "", 1}}, "M1", 0, G, "", "", false,
       RIEN_TYPE_CL},
      {"N_bord 'UX= COURBE_CHARGE: c1' TEMPS_MINI= 1 TEMPS_MAXI= fct_nD: ft BLOCAGE_RELATIF_\n",
       {{UX, 0, "c1", "", 1}}, nullptr, 1, G, "", "ft", true, RIEN_TYPE_CL},
      {"N_bord UX TEMPS_MINI= fct_nD: f0 TEMPS_MAXI= 3 UY\n", {{UX, 0, "", "", 1}, {UY, 0, "", "", 1}}, nullptr, 0,
       3, "f0", "", false, RIEN_TYPE_CL},
      {"A_arete typeCL_= TANGENTE_CL 'UX= 1' 'UY= 0' 'UZ= 0'\n",
       {{UX, 1, "", "", 1}, {UY, 0, "", "", 1}, {UZ, 0, "", "", 1}}, nullptr, 0, G, "", "", false, TANGENTE_CL},
      // a bare name of a tangent is a zero component
      {"A_arete typeCL_= TANGENTE_CL X1 X2 'X3= 1'\n",
       {{X1, 0, "", "", 1}, {X2, 0, "", "", 1}, {X3, 1, "", "", 1}}, nullptr, 0, G, "", "", false, TANGENTE_CL},
      {rec_long.c_str(),
       {{UX, 0, long_nom, "", 1}, {UY, 0, long_nom, "", 1}, {UZ, 0, long_nom, "", 1}, {UX, 0, "", "", 1}},
       nullptr, 0, 7, "", "", false, RIEN_TYPE_CL},
  };
  for (const CasListe& c : cas)
  {
    SCOPED_TRACE(c.record);
    const std::string record = c.record;
    const std::vector<Entree>& attendu = c.entrees;
    const DdlLim d = Lit(record);
    // Only the tangent records begin with the edge name. A record opening with nom_mail= fails the
    // test at position 0 and so expects N_bord, which is right for the M1 row.
    EXPECT_EQ(d.NomRef(), record.find("A_arete") == 0 ? "A_arete" : "N_bord");
    if (c.maillage)
    {
      ASSERT_NE(d.NomMaillage(), nullptr);
      EXPECT_EQ(*d.NomMaillage(), c.maillage);
    }
    else
      EXPECT_EQ(d.NomMaillage(), nullptr);
    EXPECT_EQ(d.TypeDeCL(), c.type);
    EXPECT_FALSE(d.Champ());
    EXPECT_FALSE(d.Mouvement_Solide());
    // Fatal on a mismatch, because the loop below uses the size of the condition to index the
    // expected entries.
    ASSERT_EQ(d.Taille(), static_cast<int>(attendu.size()));
    for (int i = 1; i <= d.Taille(); ++i)
    {
      // Entries of a condition are numbered from 1, those of the vector from 0.
      const Entree& a = attendu[i - 1];
      EXPECT_EQ(d.ElemLim_const(i).Id_nom(), a.e) << i;
      EXPECT_EQ(d.ElemLim_const(i).Valeur(), a.val) << i;
      EXPECT_TRUE(d.ElemLim_const(i).Fixe()) << i;
      EXPECT_EQ(d.Nom_courbe(i), a.courbe) << i;
      EXPECT_EQ(d.NomF_charge(i), a.fct) << i;
      EXPECT_EQ(d.Echelle_courbe(i), a.echelle) << i;
    }
    EXPECT_EQ(d.Tmin(), c.tmin);
    EXPECT_EQ(d.Tmax(), c.tmax);
    EXPECT_EQ(d.Nom_fctnD_tmin(), c.fct_tmin);
    EXPECT_EQ(d.Nom_fctnD_tmax(), c.fct_tmax);
    EXPECT_EQ(d.BlocageRelatif(), c.relatif);
    AllerRetour(d);
  }
}

// Lit would swallow the message, so the file is opened and read separately here. The warning does
// not stop the reading: the flag is still set afterwards.
TEST_F(DdlLimLecture, RelativeBlockingOfAPlainValueWarns)
{
  ParaGlob para(3);
  Ouvre("N_bord UX BLOCAGE_RELATIF_\n");
  DdlLim d;
  const std::string sortie = kvtest::CaptureCout([&] { d.Lecture(*lec); });
  EXPECT_TRUE(d.BlocageRelatif());
  EXPECT_NE(sortie.find("le blocage relatif ne fonctionne pas avec des blocages simples"), std::string::npos);
}

// In a field the same unknown may come back with different values (UX at 1, then 2), which a plain
// list refuses. Entries are numbered across the records: 1 and 2 from the first line, 3 and 4 from
// the second.
TEST_F(DdlLimLecture, FieldOfValuesOverSeveralRecords)
{
  ParaGlob para(3);
  const DdlLim d = Lit("N_bord champ_de:\n"
                       "'UX= 1', 'UX= 2'\n"
                       "'UX= COURBE_CHARGE: c ECHELLE: 3' UY\n"
                       "fin_champ_de_ TEMPS_MINI= 1 TEMPS_MAXI= 2\n");
  EXPECT_TRUE(d.Champ());
  ASSERT_EQ(d.Taille(), 4);
  EXPECT_EQ(d.ElemLim_const(1).Valeur(), 1.);
  EXPECT_EQ(d.ElemLim_const(2).Valeur(), 2.);
  EXPECT_EQ(d.Nom_courbe(3), "c");
  EXPECT_EQ(d.Echelle_courbe(3), 3.);
  EXPECT_EQ(d.ElemLim_const(4).Id_nom(), UY);
  EXPECT_EQ(d.Tmin(), 1.);
  EXPECT_EQ(d.Tmax(), 2.);
  // The window excludes its lower bound and includes its upper one: with 1 and 2, time 1 is
  // inactive and time 2 is active.
  EXPECT_FALSE(d.Temps_actif(1.));
  EXPECT_TRUE(d.Temps_actif(2.));
  AllerRetour(d);
  // Searching backwards from position 0 can only match at the very start, so this checks the
  // leading keyword of the text, which differs from that of a plain condition.
  EXPECT_EQ(Ecrit(d).rfind("DdlLim_de_champ ", 0), 0u);
}

TEST_F(DdlLimLecture, RigidMotionInDimensionTwo)
{
  ParaGlob para(2);
  const DdlLim d = Lit("nom_mail= M2 N_bord mouvement_solide_\n"
                       "translation_= 1. 2.\n"
                       "rotation_= 0 0 90 en_degre_\n"
                       "fin_mouvement_solide_ COURBE_CHARGE: c ECHELLE: 2 Fonction_nD_CHARGE: f "
                       "TEMPS_MINI= 0.5 TEMPS_MAXI= 4 BLOCAGE_RELATIF_\n");
  ASSERT_TRUE(d.Mouvement_Solide());
  // The record names no unknown: the two entries, UX and UY, come from the dimension.
  ASSERT_EQ(d.Taille(), 2);
  EXPECT_EQ(d.ElemLim_const(1).Id_nom(), UX);
  EXPECT_EQ(d.ElemLim_const(2).Id_nom(), UY);
  EXPECT_EQ(d.Nom_courbe(1), "c");
  EXPECT_EQ(d.Echelle_courbe(1), 2.);
  EXPECT_EQ(d.NomF_charge(1), "f");
  // The curve and function written after the motion are held by entry 1 only; entry 2 has none.
  EXPECT_EQ(d.Nom_courbe(2), "");
  EXPECT_EQ(d.Tmin(), 0.5);
  EXPECT_EQ(d.Tmax(), 4.);
  EXPECT_TRUE(d.BlocageRelatif());
  AllerRetour(d);

  // read back into a record that had no motion, and the other way round
  DdlLim sans;
  // Checked from both sides, since the motion is present in only one of the two records.
  EXPECT_NE(sans, d);
  EXPECT_NE(d, sans);
  std::istringstream is(Ecrit(d));
  is >> sans;
  EXPECT_EQ(sans, d);
  // Starts as a full copy with its motion, curve and window, so reading the text of a default
  // record has to remove them all for the final equality to hold.
  DdlLim avec(d);
  std::istringstream is2(Ecrit(DdlLim()));
  is2 >> avec;
  EXPECT_FALSE(avec.Mouvement_Solide());
  EXPECT_EQ(avec, DdlLim());
}

TEST_F(DdlLimLecture, RestartKeepsWindowFunctionsAndClearsAMeshName)
{
  ParaGlob para(3);
  DdlLim d = Lit("N_bord UX TEMPS_MINI= fct_nD: fmin TEMPS_MAXI= fct_nD: fmax\n");
  // 3 is the answer when both bounds come from functions; a default record, with two fixed bounds,
  // gives 0.
  EXPECT_EQ(d.Temps_depend_nD(), 3);
  // These updates take effect because the bounds come from functions. With the validation at 0.5,
  // inside the new window from 0.25 to 0.75, the record leaves its initial state before the round
  // trip.
  d.Mise_a_jour_tmin(0.25);
  d.Mise_a_jour_tmax(0.75);
  d.Validation(0.5);
  AllerRetour(d);
  const std::string texte = Ecrit(d);
  EXPECT_NE(texte.find(" fct_tmin= fmin fct_tmax= fmax "), std::string::npos) << texte;

  // a record that had a mesh name takes the absence of one
  DdlLim autre;
  autre.Change_nom_maillage("M1");
  std::istringstream is(texte);
  is >> autre;
  EXPECT_EQ(autre.NomMaillage(), nullptr);
  EXPECT_EQ(autre, d);
  // no window function: the placeholder
  EXPECT_NE(Ecrit(DdlLim()).find(" fct_tmin= _ fct_tmax= _ "), std::string::npos);
}

TEST(DdlLim, WindowAndActivity)
{
  DdlLim d;
  EXPECT_EQ(d.Temps_depend_nD(), 0);
  d.Mise_a_jour_tmin(5.);  // fixed bound: unchanged
  EXPECT_EQ(d.Tmin(), 0.);
  EXPECT_FALSE(d.Temps_actif(0.));
  EXPECT_TRUE(d.Temps_actif(ConstMath::tresgrand));
  // Time 0 lies outside the window and nothing has been validated as active, so the step can be
  // ignored.
  EXPECT_TRUE(d.Pas_a_prendre_en_compte(0.));
  EXPECT_FALSE(d.Etat_validation());
  d.Validation(1.);
  EXPECT_TRUE(d.Etat_validation());
  // Past the upper bound the condition is inactive, yet the step still counts because the
  // condition was active when last validated at 1.
  EXPECT_FALSE(d.Pas_a_prendre_en_compte(2. * ConstMath::tresgrand));  // active at the last validation
  // Validating outside the window records the inactive state, after which the same time can be
  // ignored.
  d.Validation(2. * ConstMath::tresgrand);
  EXPECT_TRUE(d.Pas_a_prendre_en_compte(2. * ConstMath::tresgrand));
}

TEST_F(DdlLimLecture, ComparisonOfTargets)
{
  ParaGlob para(3);
  const DdlLim a = Lit("N_bord 'UX= 1' UY\n");
  const DdlLim b = Lit("N_bord 'UX= 2'\n");
  const DdlLim c = Lit("N_bord UZ 'UY= 0'\n");
  // Both hold UX, with 1 and 2. The third condition shares only UY with the first, at zero in
  // both, and gives false.
  EXPECT_TRUE(a.MemeCibleMaisDataDifferents(b));
  EXPECT_FALSE(a.MemeCibleMaisDataDifferents(c));
  EXPECT_TRUE(a.Existe_ici_leDdl(UY));
  EXPECT_FALSE(a.Existe_ici_leDdl(UZ));
  EXPECT_TRUE(c.Existe_ici_un_deplacement());
  DdlLim copie(a);
  EXPECT_EQ(copie, a);
  copie.Change_ref("N_autre");
  EXPECT_NE(copie, a);
  KV_EXPECT_STOP(copie.Change_ref(""), "reference non valide  car de longueur nulle");
  KV_EXPECT_STOP(copie.Change_nom_maillage(""), "reference de nom de maillage non valide");
}

// The message is a fragment to be found in the text of the exception; several rows start or end in
// the middle of a sentence.
struct CasErreurDdlLim
{
  int dim;
  const char* fichier;
  const char* message;
};

TEST_F(DdlLimLecture, BadRecordsStopWithTheirMessages)
{
  // The zero normals come in two wordings: when a component is a bare name or a curve, the message
  // adds the explanation in brackets; when all are written as 0, it does not. The example it
  // proposes follows the dimension, 'X2= 1.' in 2 and 'X3= 1.' in 3.
  const std::vector<CasErreurDdlLim> cas = {
      {3, "N_bord 'UX 0.5'\n", "le ddl doit etre separe de la valeur par le signe = "},
      {3, "N_bord UX toto\n", "on s'attendait a lire un ddl et on a lue: toto"},
      {3, "N_bord 'UX= 1' 'UX= 2'\n", "un meme identificateur de ddl est utilisee avec deux valeurs differentes"},
      {3, "N_bord UX TEMPS_MAXI= 2 TEMPS_MINI= 1\n",
       "erreur de syntaxe en lecture du temps mini, info lue: TEMPS_MAXI="},
      {3, "N_bord 'UX= 0.5x'\n", "erreur de lecture d'un nombre"},
      {3, "N_bord UX TEMPS_MINI= 1.O\n", "erreur de lecture d'un nombre"},
      {3, "N_bord 'UX= COURBE_CHARGE: c ECHELLE: deux'\n", "erreur de lecture d'un nombre"},
      {3, "N_bord typeCL_= TOTO UX\n", "erreur de lecture d'un type de condition limite   on a lue: TOTO"},
      {3, "N_bord UX typeCL_= TANGENTE_CL\n", "on s'attandait a lire le mot cle : typeCL_=  et on a lue: UX"},
      {3, "N_bord typeCL_= TANGENTE_CL 'UX= 1'\n", "le nombre de dd (ici = 1) doit etre egale a  la dimension"},
      // the normal of the tangent plane, zero
      {3, "A_arete typeCL_= TANGENTE_CL X1 X2 X3\n",
       "sur la reference A_arete : la normale donnee (X1 X2 X3) est nulle (un nom seul vaut 0, une courbe ou une "
       "fonction n'y donne pas de valeur) ; la condition prend les 3 composantes de la normale au plan tangent le "
       "long de l'arete, chacune avec sa valeur, par exemple 'X1= 0.' 'X2= 0.' 'X3= 1.', fichier "},
      {3, "A_arete typeCL_= TANGENTE_CL 'X1= 0' 'X2= 0' 'X3= 0'\n",
       "la normale donnee ('X1= 0' 'X2= 0' 'X3= 0') est nulle ; la condition prend"},
      {2, "A_arete typeCL_= TANGENTE_CL 'X1= 0' 'X2= COURBE_CHARGE: c'\n",
       "est nulle (un nom seul vaut 0, une courbe ou une fonction n'y donne pas de valeur) ; la condition prend les 2 "
       "composantes de la normale au plan tangent le long de l'arete, chacune avec sa valeur, par exemple "
       "'X1= 0.' 'X2= 1.', fichier "},
      {3, "N_bord 'UX= COURBE_CHARGE: c ECHELE: 2'\n", "erreur de syntaxe en lecture du facteur d'échelle"},
      {3, "N_bord 'UX= c1 COURBE_CHARGE: c2'\n",
       "on attendait COURBE_CHARGE: ou Fonction_nD_CHARGE:  et on a lu c1"},
      {3, "N_bord 'UX= COURBE_CHARGE: c f Fonction_nD_CHARGE: g'\n",
       "on attendait  Fonction_nD_CHARGE:  et on a lu f"},
      {3, "N_bord 'UX= Fonction_nD_CHARGE: f c COURBE_CHARGE: g'\n", "on attendait COURBE_CHARGE:   et on a lu c"},
      {1, "N_bord 'UY= 1'\n", "le ddl UY n'est pas compatible avec la dimension du probleme"},
      {3, "N_bord champ_de:\n'UX= 1'\nx fin_champ_de_\n",
       "le premier mot de la derniere ligne devait etre fin_champ_de_"},
      {3, "N_bord champ_de:\n'UX= 1'\nfin_champ_de_ TEMPS_MAXI= 1 TEMPS_MINI= 2\n",
       "erreur de syntaxe en lecture du temps mini, info lue: TEMPS_MAXI="},
      {3, "N_bord champ_de:\n'UX 1'\nfin_champ_de_\n", "le ddl doit etre separe de la valeur par le signe = "},
      {2, "N_bord typeCL_= TANGENTE_CL champ_de:\n'UX= 1' 'UY= 1' 'UX= 0'\nfin_champ_de_\n",
       "doit etre multiple de la dimension"},
      {3, "N_bord typeCL_= TANGENTE_CL mouvement_solide_\n", "la condition de mouvement solide est incompatible"},
      {2, "N_bord mouvement_solide_\ntranslation_= 1. 2.\nfin_mouvement_solide_ TEMPS_MAXI= 1 TEMPS_MINI= 0\n",
       "erreur de syntaxe en lecture du temps mini, info lue: TEMPS_MAXI= alors que l'on attendait : TEMPS_MINI="},
  };
  for (const CasErreurDdlLim& c : cas)
  {
    SCOPED_TRACE(c.fichier);
    // Rebuilt for each row because the dimension changes, and before the file is opened and read.
    ParaGlob para(c.dim);
    Ouvre(c.fichier);
    // A new record each time, so that what a failed reading left behind cannot affect the next
    // row.
    DdlLim d;
    KV_EXPECT_EXCEPTION(d.Lecture(*lec), UtilLecture::ErrNouvelleDonnee, c.message);
  }
}

// Errors in the restart form are expected as a stop, whereas errors in a command file throw
// ErrNouvelleDonnee. Each text is correct up to the item under test, so that reading reaches it:
// the second row, for example, announces one entry and ends after its name.
TEST(DdlLim, BadRestartRecordsStop)
{
  DdlLim d;
  const std::vector<std::pair<const char*, const char*>> cas = {
      {"DdlLom 0 N RIEN_TYPE_CL", "erreur en lecture d'un DdlLim"},
      {"DdlLim 0 N RIEN_TYPE_CL Tableau :taille= 1 Ddl UX", "erreur en lecture"},
      {"DdlLim 0 N RIEN_TYPE_CL Tableau :taille= 0  tmin= x", "tmin illisible"},
      {"DdlLim 0 N RIEN_TYPE_CL Tableau :taille= -1 ", "taille negative"},
      {"DdlLim 0 N RIEN_TYPE_CL Tableau :taille= 0  tmin= 0 tmax= 1 prec 0 blocage_relatif= 0 0",
       "fct_tmin= attendu"},
  };
  for (const auto& c : cas)
  {
    SCOPED_TRACE(c.first);
    std::istringstream is(c.first);
    KV_EXPECT_STOP(is >> d, c.second);
  }
}

}  // namespace

namespace {

TEST_F(DdlLimLecture, Display)
{
  ParaGlob para(3);
  const DdlLim d = Lit("nom_mail= M1 N_bord 'UX= COURBE_CHARGE: c ECHELLE: 2' TEMPS_MAXI= fct_nD: f\n");
  const std::string texte = kvtest::CaptureCout([&] { d.Affiche(); });
  // The whole text is compared, spaces included. An upper bound given by a function is shown by
  // the function name instead of a number, while the fixed lower bound shows 0.
  EXPECT_EQ(texte, "\n nom_mail= M1 ref= N_bord: UX = 0 hors service,  courbe_de_charge= c echelle= 2"
                   " temps_mini= 0 temps_maxi=  fct_nD: f activité_actuelle: 0  blocage_relatif_ 0 \n");
}

}  // namespace
