// Linear conditions as written in the command file: reading of every form, restart record
// round trip, reading errors, time window and value semantics.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "conditions/I_O_Condilineaire.h"
#include "blocks/LectBloc.h"
#include "containers/Tableau_liste.h"
#include "geometry/Coordonnee.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"

namespace {

// Reads linear conditions from small command files and checks what the record keeps, writes back,
// refuses and turns into a relation between nodes. The fixture writes calc.info, opens it with a
// new reader and lets Lecture consume the records; accepted forms then go through AllerRetour,
// which writes and rereads them. Later tests give a condition and its nodes to
// ConstructionCondition, which fills a Condilineaire and fixes the eliminated degree of freedom on
// its node, so a node's state carries over from one construction to the next. Derived fixtures add
// the ParaGlob, of dimension 3 or 2, under which the conditions are read.
class CondLinBase : public ::testing::Test
{
 protected:
  // Reads one condition from a command file made of `contenu`.
  I_O_Condilineaire Lit(const std::string& contenu)
  {
    Ouvre(contenu);
    I_O_Condilineaire c;
    c.Lecture(*lec);
    return c;
  }
  // Opens a command file whose first record is current.
  void Ouvre(const std::string& contenu)
  {
    // The file has to exist before the reader opens it. A second call in the same test overwrites
    // it and replaces the reader, so a condition read earlier must live on without either.
    RepertoireTemporaire::Ecrire("calc.info", contenu + "\nfin_du_fichier\n");
    lec = Lecteur("calc");
    // The capture ends with this method. What Lecture prints afterwards is therefore still seen by
    // a CaptureCout placed around Lit, which the test of the relative condition without curves
    // needs.
    kvtest::CoutCapture capture;
    lec->OuvrirFichier();
    lec->NouvelleDonnee();
  }
  static std::string Ecrit(const I_O_Condilineaire& c)
  {
    std::ostringstream os;
    os << c;
    return os.str();
  }
  // Written, read into a fresh record, written again: the same text and an equal record.
  static void AllerRetour(const I_O_Condilineaire& c)
  {
    const std::string texte = Ecrit(c);
    I_O_Condilineaire relu;
    std::istringstream is(texte);
    is >> relu;
    // Both comparisons are needed: the text shows a difference in what is written even if
    // operator== ignores it, and operator== shows a member that was lost without changing the
    // text.
    EXPECT_EQ(Ecrit(relu), texte);
    EXPECT_TRUE(relu == c) << texte;
  }

  // Declared before the reader on purpose of order: members are destroyed in reverse, so lec goes
  // first and the directory object outlives it.
  RepertoireTemporaire rep;
  std::unique_ptr<UtilLecture> lec;
};

class CondLinLue : public CondLinBase
{
 protected:
  // Dimension 3 gives three degrees of freedom per family, hence three coefficients per reference
  // in the records of these tests.
  ParaGlob para{3};
};

TEST_F(CondLinLue, GeneralConditionWithAssociatedReferencesWindowScaleAndCurves)
{
  const I_O_Condilineaire c = Lit(
      "nom_mail= m1 N_princ enu= UY\n"
      "refs_associe= N_a nom_mail= m2 N_b fin_list_refs_associe_ ECHELLE: 2 TEMPS_MINI= 0.1 TEMPS_MAXI= 5 "
      "CONDITION_RELATIVE= 1\n"
      "val_condi_lineaire= 3.5 coefficients= 1 2 3 4 5 6 7 8 -9 fin_list_coefficients_ AvecFonctionsDeCharges_\n"
      "deb_fonction_de_charge= f0 f1 f2 f3 f4 f5 f6 f7 f8 f9 fin_list_fonctions_de_charges_\n");
  ASSERT_NE(c.NomMaillage(), nullptr);
  EXPECT_EQ(*c.NomMaillage(), "m1");
  EXPECT_EQ(c.NomRef(), "N_princ");
  // The record names UY, but the condition keeps the first member of the family, UX. The
  // coefficients cover the whole family, so which member was named makes no difference afterwards.
  EXPECT_EQ(c.TypeEnu(), UX);
  ASSERT_EQ(c.ReferenceAssociees().Taille(), 2);
  EXPECT_EQ(c.ReferenceAssociees()(1), "N_a");
  EXPECT_EQ(c.ReferenceAssociees()(2), "N_b");
  // N_a was written without a mesh name and takes the one of the principal reference, m1; N_b
  // keeps its own, m2.
  EXPECT_EQ(c.NomMaillageAssociees()(1), "m1");
  EXPECT_EQ(c.NomMaillageAssociees()(2), "m2");
  EXPECT_EQ(c.Echelle(), 2.);
  EXPECT_EQ(c.Temps_mini(), 0.1);
  EXPECT_EQ(c.Temps_maxi(), 5.);
  EXPECT_EQ(c.ConditionRelative(), 1);
  EXPECT_EQ(c.Beta(), 3.5);
  // One principal and two associated references with three degrees of freedom each give (1 + 2) *
  // 3 = 9 coefficients.
  ASSERT_EQ(c.Val().Taille(), 9);
  EXPECT_EQ(c.Val()(9), -9.);
  EXPECT_EQ(c.NbDdlFamille(), 3);
  // One curve more than the coefficients: entry 1 acts on the value of the condition and entries 2
  // to 10 on coefficients 1 to 9. A caller filling the curve values must keep this shift by one.
  ASSERT_EQ(c.ExisteFonctionChargeCoef(), 10);
  EXPECT_EQ(c.NomFctch(1), "f0");
  EXPECT_EQ(c.NomFctch(10), "f9");
  EXPECT_FALSE(c.PlanDroite());
  EXPECT_FALSE(c.StricteEgalite());
  AllerRetour(c);

  const std::string vu = kvtest::CaptureCout([&] { c.Affiche(); });
  EXPECT_NE(vu.find("\n nom_mail= m1 ref_princ= N_princ ref_associe= m1 N_a m2 N_b \n type_ddl= UX "
                    "def_auto_par_rotation= 0 stricte_egalite= 0 val_condi= 3.5 coefficients= "),
            std::string::npos)
      << vu;
  EXPECT_NE(vu.find(" temps_mini= 0.1"), std::string::npos) << vu;
  EXPECT_NE(vu.find(" temps_maxi= 5 echelle= 2 activite_actuelle: 0  condition_relative= 1  courbe_charge= "
                    "Tableau :taille= 10 f0 "),
            std::string::npos)
      << vu;
  // the section reader takes this record
  [[maybe_unused]] const auto lecture = &LectBloc<I_O_Condilineaire>::Lecture;
}

TEST_F(CondLinLue, ScaleAloneKeepsTheValuePartOnItsRecord)
{
  const I_O_Condilineaire c = Lit(
      "N_1 enu= X3\n"
      "ECHELLE: 2 val_condi_lineaire= 4 coefficients= 1 1 0 fin_list_coefficients_\n");
  // Positions follow the same rule as displacements: X3 is brought back to X1, the head of its
  // family.
  EXPECT_EQ(c.TypeEnu(), X1);
  EXPECT_EQ(c.Echelle(), 2.);
  EXPECT_EQ(c.Beta(), 4.);
  EXPECT_EQ(c.Val()(2), 1.);
  EXPECT_EQ(c.NomMaillage(), nullptr);
  AllerRetour(c);

  // without scale
  const I_O_Condilineaire d = Lit("N_1 enu= UX\nval_condi_lineaire= 0 coefficients= 1 -1 0 fin_list_coefficients_\n");
  // Defaults when record 2 is absent: scale 1 and an upper time bound of 1e16. The value part then
  // directly follows the reference record.
  EXPECT_EQ(d.Echelle(), 1.);
  EXPECT_EQ(d.Temps_maxi(), 1e16);
  AllerRetour(d);
}

TEST_F(CondLinLue, ProjectionOnAPlaneKeepsTheCoefficientsAsRead)
{
  const I_O_Condilineaire c = Lit(
      "N_1 enu= X1\n"
      "def_auto_coef_planOuDroite_ centre_fixe_ 1 2 3 coefficients= 0 0 2 fin_list_coefficients_\n");
  EXPECT_TRUE(c.PlanDroite());
  EXPECT_EQ(c.RefNoeudRotation(), nullptr);
  // The plane holds the unit normal (0, 0, 1), while Val keeps (0, 0, 2) as typed. The restart
  // text must carry the typed vector, otherwise the reread condition would differ from the
  // original.
  EXPECT_EQ(c.PlanProjection().Vecplan(), Coordonnee(0., 0., 1.));
  EXPECT_EQ(c.PlanProjection().PointPlan(), Coordonnee(1., 2., 3.));
  const std::string texte = Ecrit(c);
  EXPECT_NE(texte.find(" centre_fixe= Coordonnee  dim= 3 1 2 3 "), std::string::npos) << texte;
  const std::size_t p = texte.find(" normal_plan0= ");
  ASSERT_NE(p, std::string::npos) << texte;
  // Skips the 15 characters of the keyword, its two surrounding spaces included, so that the
  // stream starts at the vector itself.
  std::istringstream reste(texte.substr(p + 15));
  Vecteur v;
  reste >> v;
  EXPECT_EQ(v, c.Val());
  EXPECT_EQ(v(3), 2.);
  AllerRetour(c);
}

TEST_F(CondLinLue, ProjectionCurvesAndCentreNodes)
{
  const I_O_Condilineaire c = Lit(
      "N_1 enu= X2\n"
      "def_auto_coef_planOuDroite_ centre_noeud_a_t_ 12 coefficients= 1 1 0 fin_list_coefficients_ "
      "AvecFonctionsDeCharges_\n"
      "deb_fonction_de_charge= c1 c2 c3 fin_list_fonctions_de_charges_\n");
  // Three names give four entries. A projection record has no curve for the value, so the first
  // name is entered twice, at 1 and 2, and the usual layout of value first, then coefficients, is
  // kept.
  ASSERT_EQ(c.ExisteFonctionChargeCoef(), 4);
  EXPECT_EQ(c.NomFctch(1), "c1");
  EXPECT_EQ(c.NomFctch(2), "c1");
  EXPECT_EQ(c.NomFctch(4), "c3");
  ASSERT_NE(c.RefNoeudRotation(), nullptr);
  EXPECT_EQ(c.RefNoeudRotation()->nom1, "");
  EXPECT_EQ(c.RefNoeudRotation()->n, 12);
  // The centre type tells at which time the centre node is read: 3 for centre_noeud_a_t_ here, 2
  // for centre_noeud_a_t0_ below.
  EXPECT_EQ(c.TypeCentre(), 3);
  AllerRetour(c);  // the empty mesh name of the centre reads back

  const I_O_Condilineaire d = Lit(
      "N_1 enu= X1\n"
      "def_auto_coef_planOuDroite_ centre_noeud_a_t0_ nom_mail= m3 7 coefficients= 0 1 0 fin_list_coefficients_\n");
  EXPECT_EQ(d.TypeCentre(), 2);
  EXPECT_EQ(d.RefNoeudRotation()->nom1, "m3");
  EXPECT_EQ(d.RefNoeudRotation()->n, 7);
  AllerRetour(d);
}

TEST_F(CondLinLue, StrictEqualityAndRelativeWithoutCurves)
{
  const I_O_Condilineaire e = Lit("N_1 enu= UZ\nrefs_associe= N_2 fin_list_refs_associe_\nstricte_egalite_\n");
  EXPECT_TRUE(e.StricteEgalite());
  // Strict equality takes its relation from the associated references alone, so neither
  // coefficients nor curves are stored. This is also why the form is refused without an associated
  // reference.
  EXPECT_EQ(e.Val().Taille(), 0);
  EXPECT_EQ(e.ExisteFonctionChargeCoef(), 0);
  AllerRetour(e);

  std::string sortie;
  // The reading happens inside the lambda because the message is printed by Lecture. The condition
  // is not refused: the relative option is put back to 0 and the reading goes on.
  const std::string texte = kvtest::CaptureCout([&] {
    const I_O_Condilineaire r =
        Lit("N_1 enu= UX\nCONDITION_RELATIVE= 2\nval_condi_lineaire= 1 coefficients= 1 0 0 fin_list_coefficients_\n");
    EXPECT_EQ(r.ConditionRelative(), 0);
  });
  EXPECT_NE(texte.find("les conditions lineaires relatives ne fonctionnent que avec des courbes de charge"),
            std::string::npos)
      << texte;
}

TEST_F(CondLinLue, BadRecordsStopWithTheirMessages)
{
  struct Cas
  {
    const char* contenu;
    const char* message;
  };
  // Each entry breaks one rule of an otherwise plausible record, and the expected text pins the
  // rule that has to catch it. For two associated references the coefficient count must be (1 + 2)
  // * 3 = 9, so 10 is refused; with 9 coefficients the curve count must be 10, so 9 names are
  // refused. Numbers must be consumed entirely and fit their type: 1x, 1.5 for an integer and
  // 1e400, beyond the range of a double, all stop the reading.
  const Cas cas[] = {
      {"N_1 enux UX\n", " on attendait enu= , et on a lue: enux "},
      {"N_1 enu= PAS_UN_DDL\n", "dans la liste des enumeres correctes: on a lue: PAS_UN_DDL "},
      // the items of record 2 come in any order, each once
      {"N_1 enu= UX\nECHELLE: 2 refs_associe= N_2 fin_list_refs_associe_ ECHELLE: 3\n",
       "le mot cle ECHELLE: est donne deux fois"},
      {"N_1 enu= UX\nTEMPS_MAXI= 2 TEMPS_MINI= 1 TEMPS_MAXI= 3\n", "le mot cle TEMPS_MAXI= est donne deux fois"},
      {"N_1 enu= UX\nTEMPS_MINI= 2 CONDITION_RELATIVE= 1 TEMPS_MAXI= 1\n"
       "val_condi_lineaire= 0. coefficients= 0 0 1 fin_list_coefficients_\n",
       "la condition n'agirait a aucun temps"},
      {"N_1 enu= UX\nrefs_associe= nom_mail= m2 N_2 fin_list_refs_associe_\n",
       " principal ne comporte pas de nom de maillage"},
      {"N_1 enu= X1\nrefs_associe= N_2 fin_list_refs_associe_\ndef_auto_coef_planOuDroite_ centre_fixe_ 0 0 0 "
       "coefficients= 0 0 1 fin_list_coefficients_\n",
       " on ne peut pas avoir de reference associe "},
      {"N_1 enu= UX\ndef_auto_coef_planOuDroite_ centre_fixe_ 0 0 0 coefficients= 0 0 1 fin_list_coefficients_\n",
       " on ne peut pas utiliser comme enumere: UX"},
      {"N_1 enu= X1\nECHELLE: 3 def_auto_coef_planOuDroite_ centre_fixe_ 0 0 0 coefficients= 0 0 1 "
       "fin_list_coefficients_\n",
       " on ne peut pas utiliser une echelle (ici= 3 ) differente de 1. !! "},
      {"N_1 enu= X1\ndef_auto_coef_planOuDroite_ centre_mobile_ 0 0 0\n",
       " ou centre_noeud_a_t_ et on a lue: centre_mobile_"},
      {"N_1 enu= UX\ncoefficients= 1 0 0 fin_list_coefficients_\n",
       " on attendait val_condi_lineaire= , et on a lue: coefficients= "},
      {"N_1 enu= UX\nECHELLE: 2 stricte_egalite_\n", " on ne peut pas utiliser une echelle (ici= 2 ) differente"},
      {"N_1 enu= UX\nstricte_egalite_ coefficients= 1\n",
       " on ne peut pas utiliser les mots cles coefficients= , CONDITION_RELATIVE= !! "},
      {"N_1 enu= UX\nstricte_egalite_\n",
       " sur la reference N_1 il faut au moins une reference associee (refs_associe= ... fin_list_refs_associe_) "},
      {"N_1 enu= UX\nval_condi_lineaire= 1 coefs= 1 0 0 fin_list_coefficients_\n",
       " on attendait coefficients= , et on a lue: coefs= "},
      {"N_1 enu= UX\nrefs_associe= N_2 N_3 fin_list_refs_associe_\n"
       "val_condi_lineaire= 1 coefficients= 1 2 3 4 5 6 7 8 9 10 fin_list_coefficients_\n",
       "leur nombre  10 est differente de (1 + le nombre de reference associe)*le nombre de ddl de la famille = 9 "},
      {"N_1 enu= UX\nval_condi_lineaire= 1 coefficients= 1 0 0 fin_list_coefficients_ AvecFonctionsDeCharges_\n"
       "fonctions= f fin_list_fonctions_de_charges_\n",
       " on attendait deb_fonction_de_charge= , et on a lue: fonctions= "},
      {"N_1 enu= UX\nrefs_associe= N_2 N_3 fin_list_refs_associe_\n"
       "val_condi_lineaire= 1 coefficients= 1 2 3 4 5 6 7 8 9 fin_list_coefficients_ AvecFonctionsDeCharges_\n"
       "deb_fonction_de_charge= a b c d e f g h i fin_list_fonctions_de_charges_\n",
       "(ici: 9 ) doit etre egal au nombre de coefficient + 1 pour la valeur de condition lineaire  ce qui devrait "
       "faire : 10 "},
      {"N_1 enu= X1\ndef_auto_coef_planOuDroite_ centre_fixe_ 0 0 0 coefficients= 0 0 1 fin_list_coefficients_ "
       "AvecFonctionsDeCharges_\ndeb_fonction_de_charge= a b fin_list_fonctions_de_charges_\n",
       "(ici: 3 ) doit etre egal au nombre de coefficient  pour la valeur de condition lineaire de projection  ce qui "
       "devrait faire : 3 "},
      // every number is converted with its check
      {"N_1 enu= UX\nval_condi_lineaire= 1 coefficients= 1 0.O 0 fin_list_coefficients_\n",
       "on attendait un reel pour un coefficient et on a lue: 0.O "},
      {"N_1 enu= UX\nECHELLE: deux val_condi_lineaire= 1 coefficients= 1 0 0 fin_list_coefficients_\n",
       "on attendait un reel pour ECHELLE: et on a lue: deux "},
      {"N_1 enu= UX\nval_condi_lineaire= 1x coefficients= 1 0 0 fin_list_coefficients_\n",
       "on attendait un reel pour val_condi_lineaire= et on a lue: 1x "},
      {"N_1 enu= UX\nTEMPS_MAXI= 1e400\n", "on attendait un reel pour TEMPS_MAXI= et on a lue: 1e400 "},
      {"N_1 enu= UX\nCONDITION_RELATIVE= 1.5\n", "on attendait un entier pour CONDITION_RELATIVE= et on a lue: 1.5 "},
      {"N_1 enu= X1\ndef_auto_coef_planOuDroite_ centre_noeud_a_t_ douze coefficients= 0 0 1 fin_list_coefficients_\n",
       "on attendait un entier pour le numero du noeud centre et on a lue: douze "},
      // a projection on a plane of zero normal, named with its record
      {"N_1 enu= X1\ndef_auto_coef_planOuDroite_ centre_fixe_ 0 0 1 coefficients= 0 0 0 fin_list_coefficients_\n",
       "\nErreur : la norme du vecteur est trop petite !\nnorme = 0\n erreur en lecture de la condition lineaire sur la "
       "reference N_1 : def_auto_coef_planOuDroite_ coefficients= 0 0 0 : la normale du plan est nulle, fichier "},
      // a list cut short by the end of its record
      {"N_1 enu= UX\nval_condi_lineaire= 1 coefficients= 1 0 0\n", "avant le mot cle fin_list_coefficients_ "},
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.contenu);
    // A bad record raises ErrNouvelleDonnee instead of ending the program, so one loop can go
    // through the whole table. Every turn writes a new file and makes a new reader, and nothing is
    // left over from the failed reading.
    KV_EXPECT_EXCEPTION(Lit(k.contenu), UtilLecture::ErrNouvelleDonnee, k.message);
  }
}

TEST_F(CondLinLue, TimeWindow)
{
  I_O_Condilineaire c = Lit(
      "N_1 enu= UX\nTEMPS_MINI= 0.1 TEMPS_MAXI= 5\nval_condi_lineaire= 0 coefficients= 1 0 0 fin_list_coefficients_\n");
  struct
  {
    double t;
    // The window is open below and closed above: 0.1 itself is outside, 5 is inside, and 1e-9 past
    // 5 is already outside, so the upper bound has no tolerance of that size.
    bool actif;
  } const cas[] = {{0.1, false}, {0.2, true}, {5., true}, {5. + 1e-9, false}};
  for (const auto& k : cas)
  {
    EXPECT_EQ(c.Temps_actif(k.t), k.actif) << k.t;
    EXPECT_EQ(c.Pas_a_prendre_en_compte_dans_intervalle(k.t), !k.actif) << k.t;
  }
  // Validation stores the answer for the given time, and Etat_validation returns the stored one.
  // It has to be called again when the time changes: the state goes from true at 1 to false at 6.
  c.Validation(1.);
  EXPECT_TRUE(c.Etat_validation());
  c.Validation(6.);
  EXPECT_FALSE(c.Etat_validation());

  // A default condition has the window (0, 1e16]. Time 0 is excluded by the open lower bound,
  // while any tiny positive time such as 1e-30 is accepted.
  const I_O_Condilineaire d;
  EXPECT_FALSE(d.Temps_actif(0.));
  EXPECT_TRUE(d.Temps_actif(1e-30));
  EXPECT_TRUE(d.Temps_actif(1e10));
}

TEST_F(CondLinLue, RestartReaderChecksItsFirstWordAndClearsAStaleMeshName)
{
  I_O_Condilineaire c;
  std::istringstream faux(" Condilineaire___ref_princ= 0 N_1 ");
  // The first word lacks part of the expected keyword, and the reader stops there rather than
  // taking the following items as data.
  KV_EXPECT_STOP(faux >> c, "\n erreur en lecture d'une condition lineaire ");

  // The target already owns a mesh name and the text read into it has none. Reading has to reset
  // the name to null, otherwise m1 would survive and attach N_2 to the wrong mesh.
  I_O_Condilineaire avec =
      Lit("nom_mail= m1 N_1 enu= UX\nval_condi_lineaire= 0 coefficients= 1 0 0 fin_list_coefficients_\n");
  const I_O_Condilineaire sans =
      Lit("N_2 enu= UX\nval_condi_lineaire= 1 coefficients= 0 1 0 fin_list_coefficients_\n");
  std::istringstream is(Ecrit(sans));
  is >> avec;
  EXPECT_EQ(avec.NomMaillage(), nullptr);
  EXPECT_TRUE(avec == sans);
}

TEST_F(CondLinLue, AssignmentOfARecordWithoutMeshName)
{
  I_O_Condilineaire avec = Lit(
      "nom_mail= m1 N_1 enu= UX\nrefs_associe= N_2 fin_list_refs_associe_\n"
      "val_condi_lineaire= 0 coefficients= 1 0 0 1 0 0 fin_list_coefficients_\n");
  const I_O_Condilineaire copie(avec);
  EXPECT_TRUE(copie == avec);
  ASSERT_NE(copie.NomMaillage(), nullptr);
  // The two conditions must own separate strings. If the pointer were shared, replacing or
  // clearing the name in one would affect the other, as the assignment below does with avec.
  EXPECT_NE(copie.NomMaillage(), avec.NomMaillage());  // a deep copy

  const I_O_Condilineaire sans;
  // Assignment from a condition without a name must drop the old one and also empty the associated
  // mesh names, which held one entry.
  avec = sans;
  EXPECT_EQ(avec.NomMaillage(), nullptr);
  EXPECT_EQ(avec.NomMaillageAssociees().Taille(), 0);
  EXPECT_TRUE(avec == sans);
}

}  // namespace

namespace {

// A node of free positions: initial c0, at t c1, at t+dt c2.
std::unique_ptr<Noeud> NoeudPositions(int num, const Coordonnee& c0, const Coordonnee& c1, const Coordonnee& c2)
{
  const int d = c0.Dimension();
  Tableau<Ddl> t(d);
  // Adding i - 1 to X1 relies on X1, X2 and X3 being consecutive in the enumeration. The degrees
  // of freedom start free, as an elimination needs at least one free candidate.
  for (int i = 1; i <= d; ++i) t(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1), c0(i), LIBRE);
  return std::make_unique<Noeud>(num, c0, c1, c2, t, 1);
}

// Sum of coefficient times value at t+dt over the entries of a relation.
double Somme(const Condilineaire& c)
{
  // Assumes the same number of entries for every node and at least one node. With 6 entries on 2
  // nodes par_noeud is 3, so entries 1 to 3 belong to node 1 and entry 4 gives (4 - 1) / 3 + 1 =
  // 2.
  const int par_noeud = c.Tab_Enum().Taille() / c.TabNoeud().Taille();
  double s = 0.;
  for (int k = 1; k <= c.Val().Taille(); ++k)
    s += c.Val()(k) * c.TabNoeud()((k - 1) / par_noeud + 1)->Valeur_tdt(c.Tab_Enum()(k));
  return s;
}

class CondLinRelations : public CondLinLue
{
 protected:
  // The three times differ on purpose: X1 of A is 1, 1.1 and 1.2, so an expected value shows which
  // time was used. X1 of B moves by 0.3 in the step.
  std::unique_ptr<Noeud> A = NoeudPositions(1, Coordonnee(1., 2., 3.), Coordonnee(1.1, 2., 3.), Coordonnee(1.2, 0.5, 7.));
  std::unique_ptr<Noeud> B = NoeudPositions(2, Coordonnee(4., 5., 6.), Coordonnee(4., 5., 6.), Coordonnee(4.3, 5., 6.));
};

TEST_F(CondLinRelations, EliminatedDegreeOfFreedomAndOrderOfTheEntries)
{
  I_O_Condilineaire c = Lit("N_1 enu= X1\nval_condi_lineaire= 0 coefficients= 1 -1 0.5 fin_list_coefficients_\n");
  Tableau<Noeud*> g = Liste({A.get()});
  Condilineaire r;
  c.ConstructionCondition(g, r);
  EXPECT_EQ(r.Iddl(), 1);
  EXPECT_EQ(r.Tab_Enum()(1), X1);
  EXPECT_EQ(r.Tab_Enum()(2), X2);
  EXPECT_EQ(r.Tab_Enum()(3), X3);
  // Building the relation has fixed X1 on the node itself. The second condition below depends on
  // this side effect.
  EXPECT_TRUE(A->Ddl_fixe(X1));
  EXPECT_EQ(r.TabNoeud()(1), A.get());

  // X1 now fixed: X2 is eliminated, entries start from it; the scale multiplies them
  I_O_Condilineaire e =
      Lit("N_1 enu= X1\nECHELLE: 2 val_condi_lineaire= 0 coefficients= 1 -1 0.5 fin_list_coefficients_\n");
  Condilineaire r2;
  e.ConstructionCondition(g, r2);
  EXPECT_EQ(r2.Iddl(), 2);
  EXPECT_EQ(r2.Tab_Enum()(1), X2);
  EXPECT_EQ(r2.Tab_Enum()(2), X3);
  EXPECT_EQ(r2.Tab_Enum()(3), X1);
  // The coefficients (1, -1, 0.5) times the scale 2 give (2, -2, 1). Starting from X2 and wrapping
  // round, they are stored as -2, 1, 2, in step with the enumerations X2, X3, X1.
  EXPECT_EQ(r2.Val()(1), -2.);
  EXPECT_EQ(r2.Val()(2), 1.);
  EXPECT_EQ(r2.Val()(3), 2.);
}

TEST_F(CondLinRelations, PresetValueSatisfiesTheRelationWithScaleAndCurves)
{
  struct Cas
  {
    const char* contenu;
    double uk;
    // X2 of A is 0.5 at t+dt, so X1 + X2 = 2 gives X1 = 1.5. A scale of 2 multiplies both sides:
    // the value becomes 4 and X1 stays 1.5. With the curves, 2 X1 + 0.5 = 1 gives X1 = 0.25.
    double beta;
  } const cas[] = {
      {"N_1 enu= X1\nval_condi_lineaire= 2 coefficients= 1 1 0 fin_list_coefficients_\n", 1.5, 2.},
      {"N_1 enu= X1\nECHELLE: 2 val_condi_lineaire= 2 coefficients= 1 1 0 fin_list_coefficients_\n", 1.5, 4.},
      // curves 0.5 on the value, 2 on the first coefficient: 2 X1 + X2 = 1
      {"N_1 enu= X1\nval_condi_lineaire= 2 coefficients= 1 1 0 fin_list_coefficients_ AvecFonctionsDeCharges_\n"
       "deb_fonction_de_charge= f0 f1 f2 f3 fin_list_fonctions_de_charges_\n",
       0.25, 1.},
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.contenu);
    // The previous turn left X1 fixed. Without freeing it another degree of freedom would be
    // eliminated and Iddl would no longer be 1.
    A->Change_fixe(X1, false);
    I_O_Condilineaire c = Lit(k.contenu);
    Vecteur f(4);
    f(1) = 0.5;
    f(2) = 2.;
    f(3) = 1.;
    f(4) = 1.;
    // The values are handed over before the relation is built, since they enter its coefficients.
    // The two records without curves receive them as well and their expected results ignore them.
    c.Valeur_fonctionChargeCoef(f);
    Tableau<Noeud*> g = Liste({A.get()});
    Condilineaire r;
    c.ConstructionCondition(g, r);
    EXPECT_EQ(r.Iddl(), 1);
    EXPECT_DOUBLE_EQ(r.Val_Uk_impose(), k.uk);
    EXPECT_DOUBLE_EQ(r.Beta(), k.beta);
    // Puts the preset value into the node so that the sum is taken with the relation satisfied,
    // which checks value, coefficients and their order together.
    A->Change_val_tdt(X1, r.Val_Uk_impose());
    EXPECT_NEAR(Somme(r), r.Beta(), 1e-14);
  }
}

TEST_F(CondLinRelations, DisplacementAndRelativeConditionsOnTwoNodes)
{
  // u_A - u_B = 0.1 along x: X1_A = X1_A(0) + 0.1 + (X1_B(t+dt) - X1_B(0))
  I_O_Condilineaire u = Lit(
      "N_1 enu= UX\nrefs_associe= N_2 fin_list_refs_associe_\n"
      "val_condi_lineaire= 0.1 coefficients= 1 0 0 -1 0 0 fin_list_coefficients_\n");
  Tableau<Noeud*> g = Liste({A.get(), B.get()});
  Condilineaire r;
  u.ConstructionCondition(g, r);
  ASSERT_EQ(r.Tab_Enum().Taille(), 6);
  // Displacements are turned into positions: the record says UX, the relation holds X1. Entry 4
  // opens the block of the second node.
  EXPECT_EQ(r.Tab_Enum()(4), X1);
  EXPECT_EQ(r.Val()(4), -1.);
  // 1 is the initial X1 of A and 0.3 is 4.3 - 4 for B, giving 1.4.
  EXPECT_DOUBLE_EQ(r.Val_Uk_impose(), 1. + 0.1 + 0.3);

  // on the increments of the step: X1_A = X1_A(t) + 0.1 + (X1_B(t+dt) - X1_B(t))
  A->Change_fixe(X1, false);
  I_O_Condilineaire rel = Lit(
      "N_1 enu= X1\nrefs_associe= N_2 fin_list_refs_associe_ CONDITION_RELATIVE= 1\n"
      "val_condi_lineaire= 0.1 coefficients= 1 0 0 -1 0 0 fin_list_coefficients_ AvecFonctionsDeCharges_\n"
      "deb_fonction_de_charge= f0 f1 f2 f3 f4 f5 f6 fin_list_fonctions_de_charges_\n");
  // Seven values for the condition value and six coefficients. All are 1, so the curves change
  // nothing and only the relative option, which needs curves to be kept, makes the difference.
  Vecteur f(7, 1.);
  rel.Valeur_fonctionChargeCoef(f);
  Condilineaire r2;
  rel.ConstructionCondition(g, r2);
  // The reference is now the position at t, 1.1 instead of 1, so the result is 1.5 where the total
  // displacement gave 1.4.
  EXPECT_DOUBLE_EQ(r2.Val_Uk_impose(), 1.1 + 0.1 + 0.3);
}

TEST_F(CondLinRelations, NothingToEliminateStopsTheRun)
{
  I_O_Condilineaire nul =
      Lit("N_1 enu= X1\nval_condi_lineaire= 2 coefficients= 1e-11 0 -1e-11 fin_list_coefficients_\n");
  Tableau<Noeud*> g = Liste({A.get()});
  Condilineaire r;
  // Coefficients of 1e-11 count as zero. Dividing by one of them to get the eliminated value would
  // give a meaningless, huge position, so the run stops.
  KV_EXPECT_STOP(nul.ConstructionCondition(g, r), " soit le vecteur condition (les coeffs) est nul \n");

  I_O_Condilineaire c = Lit("N_1 enu= X1\nval_condi_lineaire= 2 coefficients= 1 1 0 fin_list_coefficients_\n");
  A->Change_fixe(X1, true);
  A->Change_fixe(X2, true);
  // X3 is still free but its coefficient is 0, so it cannot be eliminated: a candidate needs to be
  // free and to have a nonzero coefficient.
  KV_EXPECT_STOP(c.ConstructionCondition(g, r), "sont deja tous bloque");
}

TEST_F(CondLinRelations, ProjectionOnAPlane)
{
  I_O_Condilineaire c = Lit(
      "N_1 enu= X1\ndef_auto_coef_planOuDroite_ centre_fixe_ 0 0 1 coefficients= 0 0 2 fin_list_coefficients_\n");
  Coordonnee M(3., 4., 5.);
  c.ProjectionSurPlanDroite_et_calValCondiLin(M);
  // The plane passes through (0, 0, 1) with normal along z, so only the third coordinate moves,
  // from 5 to 1. Beta is the unit normal times the centre, 1, whatever the length 2 of the typed
  // vector.
  EXPECT_EQ(M, Coordonnee(3., 4., 1.));
  EXPECT_EQ(c.Beta(), 1.);
  // Axis 1 lies in the plane and is compatible with the projection; axis 3 is its normal, the
  // direction the relation already uses.
  EXPECT_TRUE(c.Coherence_condi_PlanDroite(1));
  EXPECT_FALSE(c.Coherence_condi_PlanDroite(3));
  Tableau<Noeud*> g = Liste({A.get()});
  Condilineaire r;
  c.ConstructionCondition(g, r);
  EXPECT_EQ(r.Iddl(), 3);
  EXPECT_EQ(r.Tab_Enum()(1), X3);
  EXPECT_EQ(r.Val()(1), 1.);
  EXPECT_EQ(r.Val()(2), 0.);
  EXPECT_EQ(r.Beta(), 1.);
  // For a projection no eliminated value is solved here: 1e16 stands in its place although the
  // relation itself would give X3 = 1. It must not be imposed as a position.
  EXPECT_EQ(r.Val_Uk_impose(), 1e16);

  // a centre node at t+dt moves the plane
  I_O_Condilineaire n = Lit(
      "N_1 enu= X1\ndef_auto_coef_planOuDroite_ centre_noeud_a_t_ 2 coefficients= 0 0 2 fin_list_coefficients_\n");
  // The record only holds the number of the centre node; the node itself is supplied before
  // projecting. B has z = 6, so the plane passes there and the origin goes to (0, 0, 6).
  n.ChangeCentreNoeudRotation(B.get());
  Coordonnee P(0., 0., 0.);
  n.ProjectionSurPlanDroite_et_calValCondiLin(P);
  EXPECT_EQ(P, Coordonnee(0., 0., 6.));
}

class CondLinLue2D : public CondLinBase
{
 protected:
  ParaGlob para{2};
};

TEST_F(CondLinLue2D, ProjectionOnALineTestsTheRelationsNormal)
{
  I_O_Condilineaire c = Lit(
      "N_1 enu= X1\ndef_auto_coef_planOuDroite_ centre_fixe_ 0 1 coefficients= 3 0 fin_list_coefficients_\n");
  // In dimension 2 the coefficients are the direction of the line, not a normal: (3, 0) becomes
  // the unit vector (1, 0) through the point (0, 1).
  EXPECT_EQ(c.DroiteProjection().VecDroite(), Coordonnee(1., 0.));
  AllerRetour(c);
  // the relation ties X2 only: its normal is (0, 1)
  EXPECT_TRUE(c.Coherence_condi_PlanDroite(1));
  EXPECT_FALSE(c.Coherence_condi_PlanDroite(2));
  Coordonnee M(3., 5.);
  c.ProjectionSurPlanDroite_et_calValCondiLin(M);
  EXPECT_EQ(M, Coordonnee(3., 1.));
  EXPECT_EQ(c.Beta(), 1.);
  // The node is already on the line at t+dt, so the relation can be checked directly: 1 * 1 + 0 *
  // 3 equals Beta, with no preset value put in first.
  auto N = NoeudPositions(1, Coordonnee(3., 5.), Coordonnee(3., 5.), Coordonnee(3., 1.));
  Tableau<Noeud*> g = Liste({N.get()});
  Condilineaire r;
  c.ConstructionCondition(g, r);
  EXPECT_EQ(r.Iddl(), 2);
  EXPECT_EQ(r.Tab_Enum()(1), X2);
  EXPECT_EQ(r.Tab_Enum()(2), X1);
  EXPECT_EQ(r.Val()(1), 1.);
  EXPECT_NEAR(Somme(r), r.Beta(), 1e-15);
}

}  // namespace
