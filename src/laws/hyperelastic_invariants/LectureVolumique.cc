/*
 * Gives the volumetric laws one shared check for misplaced keywords and one shared help text. The
 * check scans a copy of the unread end of the record, so it can run before the options are read
 * without disturbing them.
 */
#include "laws/hyperelastic_invariants/LectureVolumique.h"

#include <iostream>
#include <ostream>
#include <sstream>
#include <string>

#include "frame/UtilLecture.h"

void LectureVolumique::Verifie_mots_restants(UtilLecture* entreePrinc, const char* nom_classe,
                                             std::initializer_list<const char*> mots)
{
  std::istringstream& flot = *entreePrinc->flot_donnee;
  // Reading the last word up to the end of the line sets the end-of-file state, so a stream that
  // is no longer good has nothing left to examine.
  if (!flot.good())
    return;
  // The stream position serves as an index into ligne_filtree, which requires the stream to hold
  // that same text. A negative position means tellg failed.
  const std::streampos pos = flot.tellg();
  if (pos < 0 || static_cast<std::size_t>(pos) >= entreePrinc->ligne_filtree.size())
    return;
  // Words are compared whole: K_V_dependant_ is reported, while K_V_dependant_2 or an option such
  // as sortie_post_ passes.
  std::istringstream reste(entreePrinc->ligne_filtree.substr(static_cast<std::size_t>(pos)));
  std::string mot;
  while (reste >> mot)
    for (const char* m : mots)
      if (mot == m)
      {
        std::cout << "\n erreur en lecture: le mot cle " << mot
                  << " reste non lu sur la ligne, il n'est pas a sa place "
                  << "\n " << nom_classe << "::LectureDonneesParticulieres(UtilLecture * entreePrinc) ";
        entreePrinc->MessageBuffer("**erreur en lecture**  " + mot);
        throw UtilLecture::ErrNouvelleDonnee(-1);
      }
}

void LectureVolumique::Info_options_famille(std::ostream& sort)
{
  const char* const long_tirets =
      "\n#------------------------------------------------------------------------------------";
  // Plain text, not tied to the reader: a change of keyword, order or default in the family's
  // options has to be repeated here by hand. Each line starts with # to remain a comment in the
  // template.
  sort << long_tirets
       << "\n#  il est possible de modifier les limites en dessous desquelles la phase puis les derivees"
       << "\n#  par rapport a bIIb sont calculees differemment: mots cles limite_inf_Qeps_ puis limite_inf_bIIb_"
       << "\n#  (dans cet ordre, et avant avec_regularisation_) suivis chacun d'une valeur, ex: "
       << "\n#    limite_inf_Qeps_  8.5e-5  limite_inf_bIIb_ 36.e-10 " << long_tirets
       << "\n#  il est possible de regulariser les denominateurs petits: mot cle avec_regularisation_"
       << "\n#  suivi du facteur de regularisation (par defaut 1.e-12), avant sortie_post_, ex: "
       << "\n#    avec_regularisation_  1.e-12 " << long_tirets
       << "\n#  sortie_post_ suivi de 0 ou 1 (par defaut 0): 1 stocke les invariants et le potentiel pour le"
       << "\n#  post-traitement; c'est le dernier parametre, a la fin du dernier enregistrement des donnees, ex: "
       << "\n#    sortie_post_  1 "
       << "\n#" << long_tirets << "\n#  " << std::endl;
}
