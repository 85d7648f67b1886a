// Newton laws: reading and its errors, completeness, printing, the restart record, the
// copies with curves defined in place, no allocation once warm.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "NewtonEssai.h"
#include "NombreAllocations.h"
#include "frame/ConstMath.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/Courbe1D.h"
#include "laws/viscous/Loi_newton1D.h"
#include "laws/viscous/Loi_newton2D_D.h"
#include "laws/viscous/Loi_newton3D.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

namespace {

// Builds Newton laws from their keyword, feeds them small text blocks through DonneesNewton, and
// checks the values read, the error texts, the restart record and the heap use. Most tests walk a
// table of cases and take a new reader and a new law for each one, so no case inherits the state
// of the one before. RelueNewton does the write, read and write again cycle for the restart test
// and hands back both the text and the second law. CreeNewton falls back to the 3D law for a
// keyword it does not know, so a misspelt keyword in a table gives a Loi_newton3D, not an error.
std::unique_ptr<Loi_newton_commun> CreeNewton(const std::string& mot)
{
  if (mot == "NEWTON1D")
    return std::make_unique<Loi_newton1D>();
  if (mot == "NEWTON2D_D")
    return std::make_unique<Loi_newton2D_D>();
  return std::make_unique<Loi_newton3D>();
}

// The restart record (case 1) read into a fresh law, written again.
std::string RelueNewton(DonneesNewton& d, Loi_newton_commun& loi, std::unique_ptr<Loi_newton_commun>& relue)
{
  std::ostringstream sort;
  loi.Ecriture_base_info_loi(sort, 1);
  // The new law is chosen from the keyword of the written one, so both have the same class; the
  // caller receives it through the reference.
  relue = CreeNewton(loi.Nom_comport());
  std::istringstream ent(sort.str());
  // The console output of the reading is captured and dropped, to keep it out of the test log.
  kvtest::CaptureCout([&] { relue->Lecture_base_info_loi(ent, 1, d.refs, d.courbes, d.fonctions); });
  // Reaching the end of the text is accepted here; only a failed extraction is an error.
  EXPECT_FALSE(ent.fail());
  std::ostringstream sort2;
  relue->Ecriture_base_info_loi(sort2, 1);
  // Equal texts show that what was written survived the reading. Digits lost at the first writing
  // would pass unseen, which is why the Reprise test also compares the numbers themselves.
  EXPECT_EQ(sort2.str(), sort.str());
  return sort.str();
}

}  // namespace

// The blocks of the three laws: defaults, options on one record, the end keyword on the
// coefficient record, curves by name and in place.
TEST(Loi_newtonDonnees, Lecture)
{
  struct Cas
  {
    const char* mot;
    const char* bloc;
    double mu, xn, Deps0;
    bool simple;
    const char* apres;  // the record the reader stands on after the block
  };
  // Omitted coefficients take the defaults xn = 1 and Deps0 = 0.01. Simple() turns false as soon
  // as xn is given, whereas Deps0 alone leaves it true, as in the NEWTON2D_D case.
  const Cas cas[] = {
      {"NEWTON3D", " mu= 2\nfin_coeff_NEWTON3D\n", 2., 1., 0.01, true, "suite"},
      {"NEWTON3D", " mu= 2 xn= 0.5 Deps0= 0.003 fin_coeff_NEWTON3D\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n",
       2., 0.5, 0.003, false, "suite"},
      {"NEWTON1D", " mu= 4 xn= 2\nfin_coeff_NEWTON1D\n", 4., 2., 0.01, false, "suite"},
      {"NEWTON2D_D", " mu= 0.5 Deps0= 1.e-4\nfin_coeff_NEWTON2D_D\n", 0.5, 1., 1.e-4, true, "suite"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(std::string(c.mot) + ":" + c.bloc);
    DonneesNewton d(c.mot, c.bloc);
    auto loi = CreeNewton(c.mot);
    d.Lit(*loi);
    // Exact equality is intended: a number such as 0.003 read from the text must give the same
    // double as the literal in the table.
    EXPECT_EQ(loi->Mu(), c.mu);
    EXPECT_EQ(loi->Xn(), c.xn);
    EXPECT_EQ(loi->Deps_0(), c.Deps0);
    EXPECT_EQ(loi->Simple(), c.simple);
    // Position 0 means the current record begins with the expected word, so the reader has
    // consumed the whole block, including the type_de_deformation record of the second case, and
    // nothing beyond it.
    EXPECT_EQ(d.f.lecteur->ligne_filtree.find(c.apres), 0u) << d.f.lecteur->ligne_filtree;
    // A complete law returns 1 and prints nothing.
    EXPECT_EQ(kvtest::CaptureCout([&] { EXPECT_EQ(loi->TestComplet(), 1); }), "");
  }
  // an inline curve: owned, cloned by the copy
  DonneesNewton d("NEWTON3D", " mu= mu_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 3. 1. fin_coef\n"
                              " xn= 0.7\nfin_coeff_NEWTON3D\n");
  Loi_newton3D loi;
  d.Lit(loi);
  ASSERT_NE(loi.Mu_temperature(), nullptr);
  // A curve defined in place has no name of its own and carries "_".
  EXPECT_EQ(loi.Mu_temperature()->NomCourbe(), "_");
  EXPECT_EQ(loi.Xn(), 0.7);
  std::unique_ptr<Loi_comp_abstraite> copie(loi.Nouvelle_loi_identique());
  auto* c = dynamic_cast<Loi_newton3D*>(copie.get());
  // The copy must hold another curve object; with a shared pointer, destroying one law could leave
  // the other with a dangling curve.
  ASSERT_NE(c->Mu_temperature(), loi.Mu_temperature());
  // The copy goes first, then the original's curve is evaluated: 3 + 1 * 2 = 5. From here on c
  // points to a destroyed law.
  copie.reset();
  EXPECT_EQ(loi.Mu_temperature()->Valeur(2.), 5.);
}

// Each reading error: its message, the reader's tag and the exception of a new record.
TEST(Loi_newtonDonnees, ErreursDeLecture)
{
  struct Cas
  {
    const char* mot;
    const char* bloc;
    const char* message;
  };
  // The same slip can end in different errors: xn without its = is error 3 in 1D, but a word too
  // many in 3D.
  const Cas cas[] = {
      {"NEWTON3D", " nu= 2\nfin_coeff_NEWTON3D\n", "\n erreur en lecture de la viscosite, on aurait du lire le mot mu="},
      {"NEWTON3D", " mu= mu_thermo_dependant lin mu_thermo_dependant_\n",
       "\n erreur en lecture de la thermodependance de mu, on aurait du lire le mot cle mu_thermo_dependant_"
       " suivi du nom d'une courbe de charge ou de la courbe elle meme "},
      {"NEWTON3D", " mu= 2 xm= 3 xn= 1\nfin_coeff_NEWTON3D\n",
       "\n erreur en lecture de la loi de Newton, on attendait xn= suivi d'un nombre "
       " ou du mot cle xn_thermo_dependant_ et ensuite une courbe et on a lu: xm= "},
      {"NEWTON1D", " mu= 2 xn 3\nfin_coeff_NEWTON1D\n",
       "\n erreur en lecture de la loi de Newton, on attendait xn= suivi d'un nombre "
       " ou du mot cle xn_thermo_dependant_ et ensuite une courbe "},
      {"NEWTON2D_D", " mu= 2 xn= xn_thermo_dependant lin xn_thermo_dependant_\n",
       "\n erreur en lecture de la thermodependance de xn, on aurait du lire le mot cle xn_thermo_dependant_"
       " suivi du nom d'une courbe de charge ou de la courbe elle meme "},
      {"NEWTON3D", " mu= 2 Deps= 3 Deps0= 1\nfin_coeff_NEWTON3D\n",
       "\n erreur en lecture de la loi de Newton, on attendait Deps0= suivi d'un nombre  et on a lu: Deps= "},
      // a word left on the data record, the closing keyword apart (xn without its = in 3D)
      {"NEWTON3D", " mu= 2 xn 3\nfin_coeff_NEWTON3D\n",
       "\n erreur en lecture de la loi NEWTON3D : le mot xn est de trop apres les coefficients, fichier calc.info ligne 8 "},
      {"NEWTON1D", " mu= 2 xn= 0.5 fin_coeff_NEWTON1D 3\n",
       "\n erreur en lecture de la loi NEWTON1D : le mot 3 est de trop apres les coefficients, fichier calc.info ligne 8 "},
  };
  // Index into numeros, which runs parallel to cas; a case added or moved in one table needs the
  // same change in the other.
  int n = 0;
  // 0: the word too many, with the tag every law gives it
  const int numeros[] = {1, 2, 3, 3, 4, 5, 0, 0};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    DonneesNewton d(c.mot, c.bloc);
    auto loi = CreeNewton(c.mot);
    const int numero = numeros[n++];
    // Number 3, for example, gives "**erreur3 Loi_newton", while 0 selects the common text that
    // contains the law's keyword.
    const std::string tag = numero == 0 ? "** erreur en lecture de la loi " + std::string(c.mot) +
                                              " : un mot de trop apres les coefficients **"
                                        : "**erreur" + std::to_string(numero) + " Loi_newton";
    KV_EXPECT_EXCEPTION(loi->LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions),
                        UtilLecture::ErrNouvelleDonnee, c.message);
    // The block is read again from a new reader and a new law, because the first attempt has
    // already advanced d and stopped midway. This pass looks for the tag instead of the message.
    KV_EXPECT_EXCEPTION(
        {
          DonneesNewton d2(c.mot, c.bloc);
          auto l2 = CreeNewton(c.mot);
          l2->LectureDonneesParticulieres(d2.f.lecteur.get(), d2.courbes, d2.fonctions);
        },
        UtilLecture::ErrNouvelleDonnee, tag);
  }
}

// A word after a curve that ends its record, or after the closing keyword: the law, the word,
// what it follows, the file and the line.
TEST(Loi_newtonDonnees, MotApresUneCourbeOuLaFin)
{
  struct Cas
  {
    const char* mot;
    const char* bloc;
    const char* message;
  };
  // The reported line is that of the record holding the extra word: it is the second record of the
  // block in these cases, hence 9, against 8 in the previous test where it is on the first.
  const Cas cas[] = {
      {"NEWTON3D", " mu= mu_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 3. 1. fin_coef zzz\n xn= 0.7\nfin_coeff_NEWTON3D\n",
       "\n erreur en lecture de la loi NEWTON3D : le mot zzz est de trop apres la courbe de mu_thermo_dependant_, fichier "
       "calc.info ligne 9 "},
      {"NEWTON2D_D", " mu= 2 xn= xn_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef 7.\nfin_coeff_NEWTON2D_D\n",
       "\n erreur en lecture de la loi NEWTON2D_D : le mot 7. est de trop apres la courbe de xn_thermo_dependant_, fichier "
       "calc.info ligne 9 "},
      {"NEWTON1D", " mu= 2\nfin_coeff_NEWTON1D zzz\n",
       "\n erreur en lecture de la loi NEWTON1D : le mot zzz est de trop apres fin_coeff_NEWTON1D, fichier calc.info ligne 9 "},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    DonneesNewton d(c.mot, c.bloc);
    auto loi = CreeNewton(c.mot);
    KV_EXPECT_EXCEPTION(loi->LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions),
                        UtilLecture::ErrNouvelleDonnee, c.message);
  }
}

// A law never read is incomplete; its print and template.
TEST(Loi_newtonDonnees, IncompleteAffichageGabarit)
{
  // mots and titres are matched by index, so their order must stay the same.
  const char* const mots[] = {"NEWTON1D", "NEWTON2D_D", "NEWTON3D"};
  const char* const titres[] = {" \n loi de comportement Newton 1D ", " \n loi de comportement Newton 2D en deformations planes",
                                " \n loi de comportement Newton 3D "};
  for (int k = 0; k < 3; ++k)
  {
    SCOPED_TRACE(mots[k]);
    auto loi = CreeNewton(mots[k]);
    // The law comes straight from its constructor, so no viscosity is defined and TestComplet must
    // return 0 and say why.
    const std::string s = kvtest::CaptureCout([&] { EXPECT_EQ(loi->TestComplet(), 0); });
    EXPECT_NE(s.find(std::string(" \n la viscosite n'est pas defini pour  la loi ") + mots[k] + "\n"), std::string::npos)
        << s;
    // rfind with position 0 tests that the text starts with the title; printing must work even
    // without data.
    EXPECT_EQ(kvtest::CaptureCout([&] { loi->Affiche(); }).rfind(titres[k], 0), 0u);
  }
}

// The restart record: values, flags, curves by name and in place; the wrong keyword stops.
TEST(Loi_newtonDonnees, Reprise)
{
  // classe is kept beside the keyword because the stop message names both.
  struct Cas
  {
    const char* mot;
    const char* classe;
    const char* bloc;
  };
  // The long viscosity would not come back equal if the record were written with the default six
  // digits; the 1D case mixes a curve found by name with one defined in place.
  const Cas cas[] = {
      {"NEWTON3D", "Loi_newton3D", " mu= 2.123456789012345 xn= 0.5 Deps0= 0.003\nfin_coeff_NEWTON3D\n"},
      {"NEWTON1D", "Loi_newton1D", " mu= mu_thermo_dependant_ lin\n xn= xn_thermo_dependant_ COURBEPOLYNOMIALE\n"
                   " debut_coef= 0.5 0.1 fin_coef\nfin_coeff_NEWTON1D\n"},
      {"NEWTON2D_D", "Loi_newton2D_D", " mu= 7\nfin_coeff_NEWTON2D_D\n"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    DonneesNewton d(c.mot, c.bloc);
    auto loi = CreeNewton(c.mot);
    d.Lit(*loi);
    std::unique_ptr<Loi_newton_commun> relue;
    const std::string record = RelueNewton(d, *loi, relue);
    EXPECT_EQ(record.rfind(std::string(" ") + c.mot + " \n  viscosite ", 0), 0u) << record;
    EXPECT_EQ(relue->Mu(), loi->Mu());
    EXPECT_EQ(relue->Xn(), loi->Xn());
    EXPECT_EQ(relue->Deps_0(), loi->Deps_0());
    EXPECT_EQ(relue->Simple(), loi->Simple());
    EXPECT_EQ(relue->Mu_temperature() != nullptr, loi->Mu_temperature() != nullptr);
    // Only the 1D case enters here: both curves must give 0.5 + 0.1 * 2 = 0.7. Values are
    // compared, not pointers, since a curve defined in place is rebuilt by the reading.
    if (loi->Xn_temperature() != nullptr)
    {
      EXPECT_EQ(relue->Xn_temperature()->Valeur(2.), loi->Xn_temperature()->Valeur(2.));
    }
    std::string faux = record;
    // Position 1 skips the leading blank, so only the keyword changes and the rest of the record
    // stays valid.
    faux.replace(1, std::string(c.mot).size(), "MAXWELL");
    std::istringstream ent(faux);
    auto autre = CreeNewton(c.mot);
    KV_EXPECT_STOP(autre->Lecture_base_info_loi(ent, 1, d.refs, d.courbes, d.fonctions),
                   std::string("\n erreur en lecture de la loi : ") + c.classe + ", on attendait le mot cle : " + c.mot +
                       " \n " + c.classe + "::Lecture_base_info_loi(...");
  }
}

// No heap allocation once warm, in the three entries.
TEST(Loi_newtonDonnees, SansAllocation)
{
  TempsNewton temps(1., 0.5);
  const kvtest::Mat3 G0 = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  const kvtest::Mat3 g1 = {{{1.01, 0.02, 0}, {0, 0.99, 0.01}, {0, 0, 1.}}};
  // Giving xn selects the power-law form, which does more work than the plain Newtonian one.
  DonneesNewton d("NEWTON3D", " mu= 2 xn= 0.5\nfin_coeff_NEWTON3D\n");
  Loi_newton3D loi;
  d.Lit(loi);
  // The point starts undeformed; g is then moved, Calcul refreshes the metric and Vitesse derives
  // the rate from it, in that order. The 0.5 repeats the increment given to temps.
  PointVitesse p(G0, G0, 0.5);
  p.g = g1;
  p.Calcul();
  p.Vitesse();
  // Declared outside the lambdas so that constructing the results is not counted.
  Tenseur3HH s;
  Tenseur3HHHH T;
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::DSigmaLoi(loi, p); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::SigmaLoi(loi, p, s); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::DSigmaDepsLoi(loi, p, s, T); }), 0);
}
