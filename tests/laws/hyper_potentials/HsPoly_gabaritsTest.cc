// The help templates of HART_SMITH3D and POLY_HYPER3D (their example record read back by
// the law) and the outputs asked of a law read without sortie_post_.

#include <list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "GabaritConsole.h"
#include "HsPolyEssai.h"
#include "KvTestSupport.h"
#include "PointHyperEssai.h"
#include "RepertoireTemporaire.h"
#include "frame/ParaGlob.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/hyper_potentials/Hyper_W_gene_3D.h"

// The short and the long answer: the frame, the sortie_post_ lines, the example record
// read back by the law, complete.
TEST(HsPolyGabarits, ExempleRelu)
{
  RepertoireTemporaire rep;
  const struct
  {
    const char* cle;
    const char* titre;
    const char* exemple;
  } lois[] = {
      {"HART_SMITH3D", "loi de comportement hyper elastique 3D de type Hart-Smith", "\n   C1= 1."},
      {"POLY_HYPER3D", "loi de comportement hyper elastique 3D de type polynomiale en invariants",
       "\n   degre_maxi= 2"},
  };
  for (const auto& l : lois)
    for (const char* reponse : {"o\n", "n\n"})
    {
      SCOPED_TRACE(std::string(l.cle) + " " + reponse);
      ParaGlob para(3);
      std::unique_ptr<LoiAbstraiteGeneral> loi(LesLoisDeComp::Def_loi(l.cle));
      const GabaritConsole g = Execute_gabarit(reponse, [&](UtilLecture& e) { loi->Info_commande_LoisDeComp(e); });
      EXPECT_EQ(g.sorties, 0);
      EXPECT_NE(g.fichier.find(l.titre), std::string::npos) << g.fichier;
      EXPECT_NE(g.fichier.find("sortie_post_ 1 "), std::string::npos);
      EXPECT_EQ(g.fichier.find("avec_courbure_") != std::string::npos, *reponse == 'n');
      const std::size_t ligne = g.fichier.find(l.exemple);
      ASSERT_NE(ligne, std::string::npos);
      const std::string exemple = g.fichier.substr(ligne + 1, g.fichier.find('\n', ligne + 1) - ligne - 1);
      DonneesHsPoly d(l.cle, exemple + "\n");
      std::unique_ptr<LoiAbstraiteGeneral> lue(LesLoisDeComp::Def_loi(l.cle));
      d.Lit(*lue);
      EXPECT_NE(d.Record().find("suite_du_fichier"), std::string::npos) << d.Record();
      int complet = 0;
      kvtest::CaptureCout([&] { complet = lue->TestComplet(); });
      EXPECT_EQ(complet, 1);
    }
}

// PARA_LOI_TYPE_MOONEY asked of a law read with sortie_post_ 0: the law switches it on and
// its points store as many parameters as the law has (4; 1 + 5 for degree 2).
TEST(HsPolyGabarits, ParametresDemandesSansSortiePost)
{
  const struct
  {
    const char* cle;
    const char* bloc;
    int nb;
  } lois[] = {{"HART_SMITH3D", "  C1= 1. C2= 0.145 C3= 1.e-4 K= 100\n", 4},
              {"POLY_HYPER3D", "  degre_maxi= 2 C01= 0.0167 C10= 0.145 C02= 0.0167 C11= 0.145 C20= 0.0167 K= 100\n",
               6}};
  for (const auto& l : lois)
  {
    SCOPED_TRACE(l.cle);
    ParaGlob para(3);
    DonneesHsPoly d(l.cle, l.bloc);
    std::unique_ptr<LoiAbstraiteGeneral> g(LesLoisDeComp::Def_loi(l.cle));
    auto* loi = dynamic_cast<Hyper_W_gene_3D*>(g.get());
    ASSERT_NE(loi, nullptr);
    d.Lit(*loi);
    ASSERT_EQ(loi->Sortie_post(), 0);
    std::list<EnumTypeQuelconque> demande{PARA_LOI_TYPE_MOONEY};
    loi->Activation_stockage_grandeurs_quelconques(demande);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec;
    kvtest::CaptureCout([&] { rec.reset(loi->New_et_Initialise()); });
    EXPECT_EQ(loi->Sortie_post(), 1);
    loi->IndiqueSaveResult(rec.get());
    PointHyper p(I3h, GradientH(uniaxial, 1.2));
    Tenseur3HH sig;
    SigmaH(*loi, p, sig);
    auto* r = dynamic_cast<SaveResulHyper_W_gene_3D*>(rec.get());
    ASSERT_TRUE(r != nullptr && r->Avec_para());
    ASSERT_EQ(r->para_loi->Taille(), l.nb);
    EXPECT_EQ((*r->para_loi)(1), 100.);
  }
}
