// The data of the Maheo law: the accepted and refused layouts of its block, curves and
// functions nD, completeness, copy, and its restart record read back identical.

#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "MaheoEssai.h"
#include "KvTestSupport.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/hyper_potentials/Maheo_hyper.h"
#include "nodes/LesReferences.h"

namespace {

// Gives the restart record as text, so that two laws can be compared by comparing strings. The 1
// handed to the writer is the same value the readings below hand to Lecture_base_info_loi.
std::string Reprise(Maheo_hyper& loi)
{
  std::ostringstream o;
  loi.Ecriture_base_info_loi(o, 1);
  return o.str();
}

}  // namespace

// The accepted layouts: each leaves the next material current; sortie_post_ right after
// mu2_rev is read, not dropped.
TEST(MaheoDonnees, DispositionsAcceptees)
{
  ParaGlob para(3);
  struct Cas
  {
    const char* nom;
    // The records that follow the law's name, each ended by \n. Where a case breaks its lines is
    // part of what it checks.
    const char* bloc;
    double regul;
    int sortie;
  };
  // Expected factor when a block has no avec_regularisation_: the law then keeps
  // ConstMath::pasmalpetit, not zero.
  const double defaut = ConstMath::pasmalpetit;
  // The same three coefficients come back in every case, so only the place of the options varies.
  // After avec_nD_ the options are accepted only on a record following fin_parametres_avec_nD_.
  const Cas cas[] = {
      {"ligne seule", " Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45\n", defaut, 0},
      {"sortie_post_ apres mu2_rev", " Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45 sortie_post_ 1\n", defaut, 1},
      {"tout sur la ligne", " Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45 avec_regularisation_ 1.e-10 sortie_post_ 1\n",
       1e-10, 1},
      {"regularisation sur la ligne", " Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45 avec_regularisation_ 1.e-10\n",
       1e-10, 0},
      {"options sur la ligne suivante",
       " Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45\n avec_regularisation_ 1.e-10 sortie_post_ 1\n", 1e-10, 1},
      {"sortie_post_ sur la ligne suivante", " Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45\n sortie_post_ 1\n", defaut,
       1},
      {"type de deformation", " Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n",
       defaut, 0},
      {"fonctions nD", " Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45 avec_nD_\n mu2_nD= f2\n fin_parametres_avec_nD_\n",
       defaut, 0},
      {"fonctions nD puis options",
       " Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45 avec_nD_\n Qsig_nD= f2\n fin_parametres_avec_nD_\n"
       " avec_regularisation_ 1.e-10 sortie_post_ 1\n",
       1e-10, 1},
  };
  // Each case builds its own reader and law, so an option read in one case cannot satisfy the
  // next.
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    LectureMaheo l(c.bloc);
    Maheo_hyper loi;
    l.Lit(loi);
    // Exact equality is intended: the law must hand back the number read from the text, with no
    // rounding or scaling on the way.
    EXPECT_EQ(loi.Qsig_rev(), 2.);
    EXPECT_EQ(loi.Mu1_rev(), 0.0167);
    EXPECT_EQ(loi.Mu2_rev(), 0.45);
    EXPECT_EQ(loi.Fact_regularisation(), c.regul);
    EXPECT_EQ(loi.Sortie_post(), c.sortie);
    // Checks how far the reading went. Stopping early would leave a record of the block current,
    // and reading too far would lose the header of the next material.
    EXPECT_NE(l.Courant().find("m2 ISOELAS"), std::string::npos) << l.Courant();
    EXPECT_EQ(loi.TestComplet(), 1);
  }
}

// Curves of the temperature (by name or inline) and functions nD (registry or inline).
TEST(MaheoDonnees, CourbesEtFonctions)
{
  ParaGlob para(3);
  {
    LectureMaheo l(" Qsig_rev= Qsig_rev_thermo_dependant_ c1 mu1_rev= 0.0167 mu2_rev= 0.45\n");
    Maheo_hyper loi;
    l.Lit(loi);
    // ASSERT and not EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(loi.Courbe_temperature(Maheo_hyper::c_Qsig), nullptr);
    // A curve cited by name keeps that name, whereas the inline curve of the next block answers
    // "_".
    EXPECT_EQ(loi.Courbe_temperature(Maheo_hyper::c_Qsig)->NomCourbe(), "c1");
    EXPECT_TRUE(loi.ThermoDependante());
    EXPECT_NE(l.Courant().find("m2 ISOELAS"), std::string::npos) << l.Courant();
  }
  {
    // an inline curve for mu2_rev, the options on the record where it stopped
    LectureMaheo l(" Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= mu2_rev_temperature_ COURBEPOLYNOMIALE\n"
                   " debut_coef= 0.45 0.001 fin_coef sortie_post_ 1\n");
    Maheo_hyper loi;
    l.Lit(loi);
    ASSERT_NE(loi.Courbe_temperature(Maheo_hyper::c_mu2), nullptr);
    EXPECT_EQ(loi.Courbe_temperature(Maheo_hyper::c_mu2)->NomCourbe(), "_");
    // sortie_post_ stands behind fin_coef, on the record where the curve ended. The law must go on
    // reading there instead of moving to a new record first.
    EXPECT_EQ(loi.Sortie_post(), 1);
    EXPECT_NE(l.Courant().find("m2 ISOELAS"), std::string::npos) << l.Courant();
    // the copy owns its own curve
    std::unique_ptr<Maheo_hyper> copie(static_cast<Maheo_hyper*>(loi.Nouvelle_loi_identique()));
    // Different pointers show that the inline curve was duplicated and not shared between the two
    // laws.
    EXPECT_NE(copie->Courbe_temperature(Maheo_hyper::c_mu2), loi.Courbe_temperature(Maheo_hyper::c_mu2));
    // The copy is destroyed first on purpose: were the curve shared and freed with it, the next
    // line would read a dead object.
    copie.reset();
    EXPECT_EQ(loi.Courbe_temperature(Maheo_hyper::c_mu2)->NomCourbe(), "_");
  }
  {
    // a function of the temperature makes the law thermo-dependent
    LectureMaheo l(" Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45 avec_nD_\n"
                   " mu1_nD= FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= TEMP\n  fct= 1+TEMP\n"
                   " fin_parametres_fonction_expression_litterale_\n fin_parametres_avec_nD_\n");
    Maheo_hyper loi;
    l.Lit(loi);
    ASSERT_NE(loi.Fonction_nD_coef(Maheo_hyper::c_mu1), nullptr);
    // All three coefficients are plain numbers here, so the dependence can come only from the TEMP
    // argument of the function given to mu1.
    EXPECT_TRUE(loi.ThermoDependante());
    EXPECT_NE(l.Courant().find("m2 ISOELAS"), std::string::npos) << l.Courant();
  }
}

// Refused layouts: a keyword out of its place or left unread, an inline vector function,
// a Qsig_rev not positive.
TEST(MaheoDonnees, DispositionsRefusees)
{
  ParaGlob para(3);
  struct Cas
  {
    const char* bloc;
    // A fragment expected somewhere in the printed output, not the whole message.
    const char* texte;
  };
  // Several cases are accepted layouts with one thing moved. For example, sortie_post_ 1 is read
  // on the record after fin_parametres_avec_nD_, but refused on the same record. Given twice after
  // mu2_rev, its first occurrence is read and the second is reported as left unread.
  const Cas cas[] = {
      {" Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45 avec_nD_ avec_regularisation_ 1.e-10\n mu2_nD= f2\n"
       " fin_parametres_avec_nD_\n",
       "le mot cle avec_regularisation_ reste non lu sur la ligne"},
      {" Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45 avec_nD_\n mu2_nD= f2\n fin_parametres_avec_nD_ sortie_post_ 1\n",
       "le mot cle sortie_post_ reste non lu sur la ligne"},
      {" Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45 sortie_post_ 1 sortie_post_ 0\n",
       "le mot cle sortie_post_ reste non lu sur la ligne"},
      {" Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45 avec_nD_\n mu3_nD= f2\n fin_parametres_avec_nD_\n",
       " le mot cle  Qsig_nD= ou mu1_nD= ou mu2_nD=  et on a lu: mu3_nD="},
      {" Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45 avec_nD_\n mu2_nD= f2\n materiaux\n",
       "** erreur51 des parametres de reglage de la loi de comportement Maheo_hyper**"},
      {" Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45 avec_nD_\n"
       " mu2_nD= FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= 1, 2\n"
       " fin_parametres_fonction_expression_litterale_\n fin_parametres_avec_nD_\n",
       " composante alors qu'elle devrait etre scalaire ! "},
      {" Qsig_rev= 0 mu1_rev= 0.0167 mu2_rev= 0.45\n", "Qsig_rev 0 ce potentiel n'est pas prevu"},
      {" Qsig_rev= -1 mu1_rev= 0.0167 mu2_rev= 0.45\n", "Qsig_rev -1 ce potentiel n'est pas prevu"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    LectureMaheo l(c.bloc);
    Maheo_hyper loi;
    std::string sortie;
    while (l.Courant().find("m1 MAHEO_HYPER") == std::string::npos) l.f.lecteur->NouvelleDonnee();
    // The loop stops on the header "m1 MAHEO_HYPER", and one more step brings the reader to the
    // first record of the block. This is done by hand so that only the law's own reading runs
    // inside the check for the exception.
    l.f.lecteur->NouvelleDonnee();
    // leve tells whether ErrNouvelleDonnee was thrown, and sortie receives the printed text. Both
    // are checked, since an exception raised for another reason would pass the first test alone.
    const bool leve = kvtest::Leve<UtilLecture::ErrNouvelleDonnee>(
        [&] { loi.LectureDonneesParticulieres(l.f.lecteur.get(), l.courbes, l.fonctions); }, &sortie);
    EXPECT_TRUE(leve) << sortie;
    EXPECT_NE(sortie.find(c.texte), std::string::npos) << sortie;
  }
  // a registry function of two components is accepted
  LectureMaheo l(" Qsig_rev= 2 mu1_rev= 0.0167 mu2_rev= 0.45 avec_nD_\n mu2_nD= f2\n fin_parametres_avec_nD_\n");
  Maheo_hyper loi;
  l.Lit(loi);
  // Contrast with the refused case whose inline function has fct= 1, 2: the check for a scalar
  // result does not stop a function cited by name.
  EXPECT_NE(loi.Fonction_nD_coef(Maheo_hyper::c_mu2), nullptr);
  // mu1_rev= moved to the next record after a named curve: the keyword's stop
  LectureMaheo m(" Qsig_rev= Qsig_rev_thermo_dependant_ c1\n mu1_rev= 0.0167 mu2_rev= 0.45\n");
  Maheo_hyper loi2;
  while (m.Courant().find("m1 MAHEO_HYPER") == std::string::npos) m.f.lecteur->NouvelleDonnee();
  m.f.lecteur->NouvelleDonnee();
  // The accepted counterpart is the first block of CourbesEtFonctions, where mu1_rev= follows c1
  // on the same record. This failure is expected as a stop, not as the ErrNouvelleDonnee of the
  // cases above.
  KV_EXPECT_STOP(loi2.LectureDonneesParticulieres(m.f.lecteur.get(), m.courbes, m.fonctions),
                 "\n erreur en lecture du mot cle mu1_rev=");
}

// A coefficient never given: its line, the law printed, 0; one given by a curve is never
// reported.
TEST(MaheoDonnees, TestComplet)
{
  ParaGlob para(3);
  Maheo_hyper loi;
  std::string sortie;
  // Neither of the two verdicts, so a 0 or a 1 found afterwards must come from TestComplet.
  int r = -1;
  // CaptureCout returns the printed text, so the verdict has to leave the lambda through r,
  // captured by reference.
  sortie = kvtest::CaptureCout([&] { r = loi.TestComplet(); });
  EXPECT_EQ(r, 0);
  // All three names are required: the law must not stop reporting at the first missing
  // coefficient.
  for (const char* nom : {"Qsig_rev", "mu1_rev", "mu2_rev"})
    EXPECT_NE(sortie.find(std::string(" \n le coefficient ") + nom +
                          " de la loi Maheo_hyper n'est pas defini pour la loi MAHEO_HYPER\n"),
              std::string::npos)
        << sortie;
  EXPECT_NE(sortie.find(" \n loi de comportement hyper elastique 3D Maheo_hyper  \n"), std::string::npos);
  LectureMaheo l(" Qsig_rev= Qsig_rev_thermo_dependant_ c1 mu1_rev= 0.0167 mu2_rev= 0.45\n");
  Maheo_hyper avec_courbe;
  l.Lit(avec_courbe);
  sortie = kvtest::CaptureCout([&] { r = avec_courbe.TestComplet(); });
  EXPECT_EQ(r, 1);
  // Searches the beginning common to the three messages, so a report about any coefficient fails
  // the test.
  EXPECT_EQ(sortie.find("le coefficient"), std::string::npos) << sortie;
}

// The restart record: curves, functions and sortie_post read back and written again
// identical; a record without sortie_post (older files) still reads; a wrong label stops.
TEST(MaheoDonnees, Reprise)
{
  ParaGlob para(3);
  // The block mixes the forms a coefficient can take: a number with 17 significant digits, a
  // number with an inline function, and a curve cited by name. Fewer digits in the record could
  // change Qsig_rev on reading back.
  LectureMaheo l(" Qsig_rev= 2.1234567890123456 mu1_rev= 0.0167 mu2_rev= mu2_rev_temperature_ c1 avec_nD_\n"
                 " mu1_nD= FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= 1+temps_courant\n"
                 " fin_parametres_fonction_expression_litterale_\n fin_parametres_avec_nD_\n sortie_post_ 1\n");
  Maheo_hyper loi;
  l.Lit(loi);
  const std::string t = Reprise(loi);
  std::ostringstream debut;
  // Must match the precision of the record, or the numbers in the expected text would differ from
  // those written.
  debut.precision(17);
  // The 0 after a label announces a number, and the 1 looked for below after mu2_rev= announces a
  // curve. non_Qsig_nD marks a coefficient without a function, and _ is the name of the inline
  // one.
  debut << "  Qsig_rev= 0 " << 2.1234567890123456 << "  non_Qsig_nD   mu1_rev= 0 " << 0.0167 << "  mu1_nD:  _ ";
  // rfind limited to position 0 tests a prefix: it gives 0 only if the record starts with this
  // text.
  EXPECT_EQ(t.rfind(debut.str(), 0), 0u) << t;
  EXPECT_NE(t.find("  mu2_rev= 1 fonction_mu2_rev_temperature c1 "), std::string::npos) << t;
  EXPECT_NE(t.find(" sortie_post= 1 "), std::string::npos) << t;
  LesReferences refs;
  {
    Maheo_hyper relue;
    std::istringstream in(t);
    // The record is read with the same registries as the block, since c1 appears in it by name.
    kvtest::CaptureCout([&] { relue.Lecture_base_info_loi(in, 1, refs, l.courbes, l.fonctions); });
    EXPECT_EQ(relue.Sortie_post(), 1);
    EXPECT_EQ(relue.Qsig_rev(), 2.1234567890123456);
    ASSERT_NE(relue.Courbe_temperature(Maheo_hyper::c_mu2), nullptr);
    ASSERT_NE(relue.Fonction_nD_coef(Maheo_hyper::c_mu1), nullptr);
    // Comparing the whole text also covers what has no accessor checked here, such as the
    // definition of the inline function.
    EXPECT_EQ(Reprise(relue), t);
  }
  {
    // the same record without sortie_post
    std::string ancien = t;
    const std::string marque = " sortie_post= 1 ";
    // The mark must be present in the record: with npos as position, erase would throw
    // std::out_of_range.
    ancien.erase(ancien.find(marque), marque.size());
    Maheo_hyper relue;
    std::istringstream in(ancien);
    kvtest::CaptureCout([&] { relue.Lecture_base_info_loi(in, 1, refs, l.courbes, l.fonctions); });
    // fail() ignores the end-of-file bit, so reaching the end of the text while looking for the
    // absent label is allowed, but a failed extraction is not.
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(relue.Sortie_post(), 0);
    EXPECT_EQ(relue.Qsig_rev(), 2.1234567890123456);
    EXPECT_NE(relue.Courbe_temperature(Maheo_hyper::c_mu2), nullptr);
  }
  {
    std::string faux = t;
    // Only the first mu1_rev= is altered, and by a label of the same 8 characters, so the rest of
    // the record stays as written. Qsig_rev is still read normally before the stop.
    faux.replace(faux.find("mu1_rev="), 8, "mu9_rev=");
    Maheo_hyper relue;
    std::istringstream in(faux);
    KV_EXPECT_STOP(relue.Lecture_base_info_loi(in, 1, refs, l.courbes, l.fonctions),
                   " on devait lire mu1_rev= avant le second parametre  et on a lue: mu9_rev= ");
  }
}
