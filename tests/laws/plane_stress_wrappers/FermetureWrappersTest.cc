// The closing record of the plane-stress and uniaxial-stress wrappers: when it is missing,
// the next section keyword is left to the next reader instead of being read as the close.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/framework/LoiAbstraiteGeneral.h"

namespace {

struct CasFermeture
{
  const char* cle;
  const char* fin;  // the closing record, "" when missing
};

TEST(FermetureWrappers, FinAbsenteLaisseLeMotCleDeSection)
{
  std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? new ParaGlob(3) : nullptr);
  const CasFermeture cas[] = {
      {"LOI_CONTRAINTES_PLANES", "fin_loi_contrainte_plane\n"},
      {"LOI_CONTRAINTES_PLANES", ""},
      {"LOI_CONTRAINTES_PLANES_DOUBLE", "fin_loi_contrainte_plane_double\n"},
      {"LOI_CONTRAINTES_PLANES_DOUBLE", ""},
  };
  for (const CasFermeture& c : cas)
  {
    SCOPED_TRACE(std::string(c.cle) + " / " + c.fin);
    FichierCourbes f(std::string("materiaux\nm ") + c.cle + "\nNEWTON_LOCAL\nISOELAS\n 200000. 0.3\n" + c.fin +
                     "masse_volumique\n E_TOUT 7.8e-9\n");
    while (f.lecteur->ligne_filtree.find(c.cle) == std::string::npos) f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
    LesCourbes1D courbes;
    LesFonctions_nD fonctions(&courbes);
    std::unique_ptr<LoiAbstraiteGeneral> loi(LesLoisDeComp::Def_loi(c.cle));
    kvtest::CaptureCout([&] { loi->LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
    EXPECT_NE(f.lecteur->ligne_filtree.find("masse_volumique"), std::string::npos) << f.lecteur->ligne_filtree;
    EXPECT_EQ(loi->TestComplet(), 1);
  }
}

}  // namespace
