// Every isotropic law that reads a Young's modulus as a number refuses one that is not
// strictly positive, naming the law and the value; a positive one is kept.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/framework/LoiAbstraiteGeneral.h"

namespace {

// The law of that keyword read from its block (the line after the material's name).
struct BlocLu
{
  BlocLu(const std::string& mot_cle, const std::string& bloc)
      : f("materiaux\nmat " + mot_cle + "\n" + bloc + "suite\n"), loi(LesLoisDeComp::Def_loi(mot_cle))
  {
    f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  void Lit() { loi->LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  std::unique_ptr<LoiAbstraiteGeneral> loi;
};

struct Loi
{
  const char* mot_cle;
  int dimension;           // of the problem the law is created in
  const char* avant;       // the block up to E
  const char* apres;       // the block after E
};

const Loi lois[] = {
    {"ISOELAS", 3, " ", " 0.3\n"},
    {"ISOELAS2D_C", 2, " ", " 0.3\n"},
    {"ISOELAS2D_D", 2, " ", " 0.3\n"},
    {"ISOELAS1D", 1, " ", " 0.3\n"},
    {"ISO_ELAS_ESPO3D", 3, " E= ", " nu= 0.3\n f_coefficient COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n"},
    {"ISO_ELAS_ESPO1D", 1, " E= ", " nu= 0.3\n f_coefficient COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n"},
};

}  // namespace

TEST(ModuleYoungLu, RefusDUnModuleNegatifOuNul)
{
  for (const Loi& l : lois)
  {
    ParaGlob para(l.dimension);
    for (const char* E : {"-210000", "0", "-0."})
    {
      SCOPED_TRACE(std::string(l.mot_cle) + " E= " + E);
      BlocLu b(l.mot_cle, std::string(l.avant) + E + l.apres);
      ASSERT_NE(b.loi, nullptr);
      const std::string valeur = std::string(E) == "-210000" ? "-210000" : (E[0] == '-' ? "-0" : "0");
      KV_EXPECT_EXCEPTION(b.Lit(), UtilLecture::ErrNouvelleDonnee,
                          std::string("\n erreur en lecture de la loi ") + l.mot_cle + " : le module d'young E= " +
                              valeur + " doit etre strictement positif ");
    }
    {
      SCOPED_TRACE(std::string(l.mot_cle) + " E= 210000");
      BlocLu b(l.mot_cle, std::string(l.avant) + "210000" + l.apres);
      ASSERT_NE(b.loi, nullptr);
      std::string sortie;
      EXPECT_FALSE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>([&] { b.Lit(); }, &sortie)) << sortie;
    }
  }
}
