// A shell-edge tangent condition cannot be released: a finite end of its time window is
// refused when read.

#include <gtest/gtest.h>

#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "conditions/DdlLim.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"

namespace {

TEST(DdlLimTangente, FiniteEndOfWindowIsRefused)
{
  ParaGlob para(3);
  struct Cas
  {
    const char* texte;
    bool refuse;
  } const table[] = {
      {"A_arete typeCL_= TANGENTE_CL 'UX= 1' 'UY= 0' 'UZ= 0' TEMPS_MINI= 0.5\n", false},
      {"A_arete typeCL_= TANGENTE_CL 'UX= 1' 'UY= 0' 'UZ= 0' TEMPS_MAXI= 2\n", true},
      {"A_arete typeCL_= TANGENTE_CL 'UX= 1' 'UY= 0' 'UZ= 0' TEMPS_MAXI= fct_nD: f\n", true},
      {"A_arete typeCL_= TANGENTE_CL champ_de:\n'UX= 1' 'UY= 0' 'UZ= 0'\nfin_champ_de_ TEMPS_MAXI= 3\n", true},
      // other conditions keep their window
      {"N_bord 'UX= 1' TEMPS_MAXI= 2\n", false},
  };
  for (const Cas& c : table)
  {
    SCOPED_TRACE(c.texte);
    FichierCourbes f(c.texte);
    DdlLim d;
    if (c.refuse)
      KV_EXPECT_EXCEPTION(d.Lecture(*f.lecteur), UtilLecture::ErrNouvelleDonnee,
                          "un temps maxi (TEMPS_MAXI=) n'est pas possible, la condition ne peut pas etre relachee");
    else
      kvtest::CaptureCout([&] { d.Lecture(*f.lecteur); });
  }
}

}  // namespace
