// The treatments that may follow a mesh in the command file: one loop offers each record
// to the eight readers in a fixed order, each reader using the record only when it holds
// its keyword; the mesh's references are verified at the end.

#include <iostream>
#include <sstream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "mesh/Maillage.h"

namespace {

// The keywords of the treatments, in the order their readers are called.
const char* const kMotsAffinage[] = {"def_mouvement_solide_initiaux_",
                                     "suppression_noeud_non_references_",
                                     "creation_ref_noeud_non_references_",
                                     "fusion_noeuds_proches_",
                                     "fusion_elements_superposes_",
                                     "suppression_elements_2noeuds_tres_proches_",
                                     "def_auto_ref_frontiere_",
                                     "renumerotation_des_noeuds_"};

bool Contient_un_traitement(const std::string& ligne)
{
  for (const char* mot : kMotsAffinage)
    if (ligne.find(mot) != std::string::npos) return true;
  return false;
}

}  // namespace

void Maillage::LectureEtApplicationAffinage(UtilLecture* entreePrinc, LesReferences& lesRef)
{
  if (ParaGlob::NiveauImpression() > 4) std::cout << " lecture affinage maillage " << std::endl;
  // Each pass uses at least the record that holds a keyword (every reader moves on after
  // its record), so the loop ends.
  while (Contient_un_traitement(entreePrinc->ligne_filtree))
  {
    if (entreePrinc->ligne_filtree.find("def_mouvement_solide_initiaux_") != std::string::npos)
      Lecture_des_mouvements_solides(entreePrinc);
    LectureEtSuppressionNoeudNonReferencer(entreePrinc, lesRef);
    LectureEtCreationRefNoeudNonReferencer(entreePrinc, lesRef);
    LectureEtCollapse_noeuds_proches(entreePrinc, lesRef);
    LectureEtCollapse_element_superpose(entreePrinc, lesRef);
    LectureEtSup_Elem_noeudsConfondu(entreePrinc, lesRef);
    CreationRefFrontiere(entreePrinc, lesRef);
    LectureEtRenumerotation(entreePrinc, lesRef);
  }
  VerifReference(lesRef);
  if (ParaGlob::NiveauImpression() > 4) std::cout << " fin lecture affinage maillage " << std::endl;
}

void Maillage::LectureEtSup_Elem_noeudsConfondu(UtilLecture* entreePrinc, LesReferences& lesRef)
{
  static const std::string cle = "suppression_elements_2noeuds_tres_proches_";
  if (entreePrinc->ligne_filtree.find(cle) == std::string::npos) return;
  const bool bavard = ParaGlob::NiveauImpression() > 2;
  if (bavard)
    std::cout << "\n beginning of the process to collapse element with two nodes which are "
              << " nearly at the same position " << std::endl;
  std::string mot;
  *(entreePrinc->flot_donnee) >> mot;
  KV_VERIF(mot == cle, "\n error : we expected the keyword: suppression_elements_2noeuds_tres_proches_ but we read \""
                           << mot << "\" "
                           << (ParaGlob::NiveauImpression() > 5 ? "\n Maillage::LectureEtSup_Elem_noeudsConfondu(..."
                                                                : ""));
  // A missing or unreadable distance stays 0: nothing is deleted.
  double distance = 0.;
  if (!(*(entreePrinc->flot_donnee) >> distance)) distance = 0.;
  if (ParaGlob::NiveauImpression() > 4) std::cout << "\n minimum distance = " << distance;
  entreePrinc->NouvelleDonnee();
  Sup_Elem_noeudsConfondu(distance, lesRef);
  if (bavard)
    std::cout << "\n end of the process to collapse element with two nodes which are "
              << " nearly at the same position " << std::endl;
}
