// Restart records of HART_SMITH3D and POLY_HYPER3D and of their point records: written,
// read back into a new law and written again identical (curves and functions by name or
// defined in place, the stiffening term, sortie_post), a record without sortie_post= still
// read, a degree out of bounds refused.

#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "HsPolyEssai.h"
#include "KvTestSupport.h"
#include "PointHyperEssai.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "laws/hyper_potentials/Hart_Smith3D.h"
#include "laws/hyper_potentials/Poly_hyper3D.h"
#include "nodes/LesReferences.h"

namespace {

// A cle other than HART_SMITH3D gives a Poly_hyper3D, so a misspelt one is not reported here. The
// law comes back without any material data, which lets it serve both as the law to read and as the
// blank target of a restart.
std::unique_ptr<Hyper_W_gene_3D> NouvelleLoiHsp(const std::string& cle)
{
  if (cle == "HART_SMITH3D")
    return std::unique_ptr<Hyper_W_gene_3D>(new Hart_Smith3D);
  return std::unique_ptr<Hyper_W_gene_3D>(new Poly_hyper3D);
}

// Returns the record as text, so that two laws can be compared as strings. The 1 must match the
// one given to Lecture_base_info_loi in the tests below.
std::string EcritHsp(Hyper_W_gene_3D& loi)
{
  std::ostringstream sort;
  loi.Ecriture_base_info_loi(sort, 1);
  return sort.str();
}

}  // namespace

TEST(HsPolyReprise, EcritureLectureIdentiques)
{
  struct Cas
  {
    const char* cle;
    const char* bloc;
    // Value expected after reading: 0 where the bloc has no sortie_post_.
    int sortie_post;
  };
  const Cas cas[] = {
      {"HART_SMITH3D", "  C1= 1.123456789012345 C2= 0.145 C3= 1.e-4 K= 100\n", 0},
      {"HART_SMITH3D", "  C1= C1_thermo_dependant_ cT\n  C2= 0.145 C3= C3_thermo_dependant_ COURBEPOLYNOMIALE\n"
                       "  debut_coef= 1.e-4 fin_coef\n  K= -3 type_potvol_ 3 avec_courbure_ a_courbure= a_thermo_dependant_ cA\n"
                       "  r_courbure= 1.24 avec_nD_\n  K_nD= f_deux\n  C2_nD= FONCTION_EXPRESSION_LITTERALE_nD\n"
                       "  fct= 3\nfin_parametres_fonction_expression_litterale_\n  C1_nD= f_deux\n"
                       "  fin_parametres_avec_nD_\n  sortie_post_ 1\n",
       1},
      {"POLY_HYPER3D", "  degre_maxi= 1 C01= 1e-05 C10= -3 K= 100 sortie_post_ 1\n", 1},
      {"POLY_HYPER3D", "  degre_maxi= 2 C01= 0.0167 C10= C10_thermo_dependant_ cT\n  C02= 0.0167 C11= 0.145"
                       " C20= C20_thermo_dependant_ COURBEPOLYNOMIALE\n  debut_coef= 1. 0.5 fin_coef\n"
                       "  K= K_thermo_dependant_ cT\n  type_potvol_ 4 avec_courbure_ a_courbure= 94 r_courbure="
                       " r_thermo_dependant_ cT\n  avec_nD_\n  K_nD= f_deux\n  C_11_nD= FONCTION_EXPRESSION_LITTERALE_nD\n"
                       "  fct= 3\nfin_parametres_fonction_expression_litterale_\n  fin_parametres_avec_nD_\n",
       0},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    // Declared before the laws, hence destroyed after them. Its curves and functions are also
    // handed to the second law, where names such as cT or f_deux have to be found again.
    DonneesHsPoly d(c.cle, c.bloc);
    std::unique_ptr<Hyper_W_gene_3D> loi = NouvelleLoiHsp(c.cle);
    d.Lit(*loi);
    ASSERT_EQ(loi->Sortie_post(), c.sortie_post);
    const std::string record = EcritHsp(*loi);
    EXPECT_NE(record.find(std::string(" sortie_post= ") + std::to_string(c.sortie_post)), std::string::npos)
        << record;
    std::unique_ptr<Hyper_W_gene_3D> relue = NouvelleLoiHsp(c.cle);
    LesReferences refs;
    std::istringstream ent(record);
    kvtest::CaptureCout([&] { relue->Lecture_base_info_loi(ent, 1, refs, d.courbes, d.fonctions); });
    // Compares text with text, so digits lost at the first writing would go unnoticed here: the
    // shortened number would be written again the same. The stress comparison below covers that
    // case.
    EXPECT_EQ(EcritHsp(*relue), record);
    EXPECT_EQ(relue->Sortie_post(), c.sortie_post);
    EXPECT_EQ(relue->ThermoDependante(), loi->ThermoDependante());
    // the same stress at a point
    PointHyper p(G_biais, {{{1.1, 0.05, 0.}, {0.02, 0.95, 0.}, {0., 0.03, 1.01}}});
    // One point record per law, each created by the law that will fill it.
    std::unique_ptr<Loi_comp_abstraite::SaveResul> r1(loi->New_et_Initialise()), r2(relue->New_et_Initialise());
    Tenseur3HH s1, s2;
    // Each law is pointed at its own record before its stress is computed; the unique_ptr keeps
    // the ownership.
    loi->IndiqueSaveResult(r1.get());
    relue->IndiqueSaveResult(r2.get());
    SigmaH(*loi, p, s1);
    SigmaH(*relue, p, s2);
    // Exact equality is intended: with C1= 1.123456789012345, a coefficient rounded in the record
    // would change the stress although both texts agree.
    EXPECT_EQ(EcartMax(VersMat(s1), VersMat(s2)), 0.);
    // the point record: written, read back into a new one, written again identical
    std::ostringstream w1;
    // Written after SigmaH, so the record holds the state of a computed point and not just its
    // initial values.
    r1->Ecriture_base_info(w1, 1);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> r3(relue->New_et_Initialise());
    std::istringstream e1(w1.str());
    r3->Lecture_base_info(e1, 1);
    std::ostringstream w3;
    r3->Ecriture_base_info(w3, 1);
    EXPECT_EQ(w3.str(), w1.str());
    if (c.sortie_post == 1)
    {
      EXPECT_NE(w1.str().find(" avec_para_taille= "), std::string::npos) << w1.str();
    }
  }
}

// A record written without " sortie_post= " (before it was kept) is still read: the flag
// keeps its value and the framework's part follows.
TEST(HsPolyReprise, RecordSansSortiePost)
{
  for (const char* cle : {"HART_SMITH3D", "POLY_HYPER3D"})
  {
    SCOPED_TRACE(cle);
    // The std::string makes this a comparison of contents; two const char* would compare
    // addresses.
    DonneesHsPoly d(cle, cle == std::string("HART_SMITH3D") ? "  C1= 1. C2= 0.145 C3= 1.e-4 K= 100\n"
                                                              : "  degre_maxi= 1 C01= 0.5 C10= 1 K= 100\n");
    std::unique_ptr<Hyper_W_gene_3D> loi = NouvelleLoiHsp(cle);
    d.Lit(*loi);
    std::string record = EcritHsp(*loi);
    // The bloc sets no sortie_post_, hence the 0. The marker includes the value and both spaces,
    // so erasing it leaves no stray number for the reader to take as the next item.
    const std::string marque = " sortie_post= 0 ";
    ASSERT_NE(record.find(marque), std::string::npos);
    record.erase(record.find(marque), marque.size());
    std::unique_ptr<Hyper_W_gene_3D> relue = NouvelleLoiHsp(cle);
    LesReferences refs;
    std::istringstream ent(record);
    kvtest::CaptureCout([&] { relue->Lecture_base_info_loi(ent, 1, refs, d.courbes, d.fonctions); });
    EXPECT_FALSE(ent.fail());
    EXPECT_EQ(relue->Sortie_post(), 0);
    // The reference is a new writing of loi, not record, because the law read back writes the
    // erased marker again.
    EXPECT_EQ(EcritHsp(*relue), EcritHsp(*loi));
  }
}

// A polynomial degree beyond 20 in a restart record stops the run before anything is sized.
TEST(HsPolyReprise, DegreHorsBornes)
{
  // 21 is the first degree above the limit, -1 is negative, and 2000000000 still fits a 32-bit
  // int, so it is extracted normally and has to be refused by the bound check.
  for (const char* n : {"21", "-1", "2000000000"})
  {
    Poly_hyper3D loi;
    LesReferences refs;
    LesCourbes1D courbes;
    // Keeps the address of courbes, which must therefore be declared first.
    LesFonctions_nD fonctions{&courbes};
    std::istringstream ent(std::string("\n degre_maxi_polynome= ") + n + " \n C01= 0 1. ");
    // The expected text stops just before the value read, so one message serves the three degrees.
    KV_EXPECT_STOP(loi.Lecture_base_info_loi(ent, 1, refs, courbes, fonctions),
                   "\n erreur en lecture du degre de la loi Poly_hyper3D, on a lu: ");
  }
}
