#ifndef LOILUEESSAI_H
#define LOILUEESSAI_H

// A mechanical law read from its block in the materials section of a command file (with
// the function f6 of an anisotropy frame, whose first two directions are in the plane X1 X2).

#include <map>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceNE.h"

const char* const fonction_repere =
    "les_fonctions_nD\nf6 FONCTION_EXPRESSION_LITTERALE_nD\n fct= 0.8, 0.6, 0., -0.6, 0.8, 0.\n"
    " fin_parametres_fonction_expression_litterale_\n";

// The law "mat" of keyword mot_cle and records bloc, bound to E_tout of the mesh "cube".
struct LoiLue
{
  LoiLue(const std::string& mot_cle, const std::string& bloc)
      : f(std::string(fonction_repere) + "choix_materiaux\nE_tout mat\nmateriaux\nmat " + mot_cle + "\n" + bloc +
          "masse_volumique\n")
  {
    refs.MiseAJourMap(noms_maillages);
    refs.Ajout_reference(new ReferenceNE("E_tout", 1, 2));
    kvtest::CaptureCout([&] {
      fonctions.Lecture(*f.lecteur);
      lois.LecturelesLoisDeComp(*f.lecteur, refs, courbes, fonctions);
    });
  }
  // The law read (owned by lois), null if it was not.
  Loi_comp_abstraite* Loi() const { return dynamic_cast<Loi_comp_abstraite*>(lois.PtLoi_abstraite("mat")); }

  FichierCourbes f;
  std::map<std::string, int> noms_maillages{{"cube", 1}};
  LesReferences refs;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  LesLoisDeComp lois;
};

#endif
