#ifndef ORGEAS2ESSAI_H
#define ORGEAS2ESSAI_H

// What the tests of the Orgeas 2 law share: the template's record, the curves and
// functions the blocks may name, a law read from a block, and the two sections of the
// material registry read from a command file.

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/hyperelastic_invariants/IsoHyper3DOrgeas2.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceNE.h"

namespace {

using Og2Inv = HyperD::Invariant;

// The template's record.
const char* const og2_gabarit = " 160000 150 17000 220 17000 0.002 0.004 0.01";

// Curves and functions the blocks may name.
const char* const og2_registres =
    "les_courbes_1D\n"
    "c_un COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n"
    "c_2mc COURBEPOLYNOMIALE\n debut_coef= 2. -1. fin_coef\n"
    "c_1mc COURBEPOLYNOMIALE\n debut_coef= 1. -1. fin_coef\n"
    "c_a COURBEPOLYNOMIALE\n debut_coef= 1. 0.3 0.2 fin_coef\n"
    "c_b COURBEPOLYNOMIALE\n debut_coef= 1. -0.2 0.15 fin_coef\n"
    "c_Q0sT COURBEPOLYNOMIALE\n debut_coef= 100. 0.5 fin_coef\n"
    "les_fonctions_nD\n"
    "f_deux FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 2\nfin_parametres_fonction_expression_litterale_\n"
    "f_zero FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 0\nfin_parametres_fonction_expression_litterale_\n"
    "f_vec FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1, 2\nfin_parametres_fonction_expression_litterale_\n"
    "f_T FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= TEMP\n  fct= 1+TEMP\n"
    "fin_parametres_fonction_expression_litterale_\n";

// A reader standing on the first record of a block of the law, with the registries.
struct Og2Donnees
{
  explicit Og2Donnees(const std::string& bloc, const std::string& suite = "suite\n")
      : f(std::string(og2_registres) + "materiaux\nm ISOHYPER3DORGEAS2\n" + bloc + suite)
  {
    kvtest::CaptureCout([&] {
      courbes.Lecture(*f.lecteur);
      fonctions.Lecture(*f.lecteur);
    });
    while (f.lecteur->ligne_filtree.find("ISOHYPER3DORGEAS2") == std::string::npos) f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  std::unique_ptr<IsoHyper3DOrgeas2> Loi()
  {
    std::unique_ptr<LoiAbstraiteGeneral> l(LesLoisDeComp::Def_loi("ISOHYPER3DORGEAS2"));
    auto* o = dynamic_cast<IsoHyper3DOrgeas2*>(l.get());
    EXPECT_NE(o, nullptr);
    kvtest::CaptureCout([&] { o->LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
    l.release();
    return std::unique_ptr<IsoHyper3DOrgeas2>(o);
  }
  // The record current after the reading.
  const std::string& Courant() const { return f.lecteur->ligne_filtree; }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
};

inline Og2Inv Og2Volume(double V)
{
  Og2Inv inv;
  inv.V = V;
  return inv;
}

// Two meshes' references and the two sections of the registry read from a command file.
struct Og2Materiaux
{
  explicit Og2Materiaux(const std::string& contenu) : f(contenu)
  {
    refs.MiseAJourMap(noms);
    refs.Ajout_reference(new ReferenceNE("E_tout", 1, 2));
    refs.Ajout_reference(new ReferenceNE("E_bas", 1, 2));
  }
  void Lit()
  {
    kvtest::CaptureCout([&] {
      courbes.Lecture(*f.lecteur);
      fonctions.Lecture(*f.lecteur);
      lois.LecturelesLoisDeComp(*f.lecteur, refs, courbes, fonctions);
    });
  }
  FichierCourbes f;
  std::map<std::string, int> noms{{"cube", 1}};
  LesReferences refs;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  LesLoisDeComp lois;
};

}  // namespace

#endif
