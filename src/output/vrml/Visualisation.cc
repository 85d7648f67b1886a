#include "output/vrml/Visualisation.h"

Visualisation::Visualisation(UtilLecture* ent)
    : GestionVisuMinimal("vrml", "debut_visualisation_vrml", "fin_visualisation_vrml", ent, true)
{
}

#include <fstream>

#include "frame/UtilLecture.h"

void Visualisation::EcritDebut_fichier_OrdreVisu(UtilLecture& entreePrinc)
{
  std::ostream& sort = *entreePrinc.Sort_CommandeVisu();
  sort << "\n ###############################################################################"
       << "\n #            fichier de commande de visualisation (.CVisu)                    #"
       << "\n ###############################################################################"
       << "\n     debut_fichier_commande_visu   # >>>>>> le mot cle: <debut_fichier_commande_visu> "
       << "\n # permet au programme de se positionner au debut du fichier, il est indispensable ";
}

void Visualisation::EcritFin_fichier_OrdreVisu(UtilLecture& entreePrinc)
{
  std::ostream& sort = *entreePrinc.Sort_CommandeVisu();
  sort << "\n     fin_fichier_commande_visu   # <<<<<<  le mot cle <fin_fichier_commande_visu> permet"
       << "\n # l'arret de la lecture des commandes, apres ce mot cle, aucune commande n'est lu, de plus "
       << "\n # sans le mot cle de fin de fichier, le fichier n'est pas valide  "
       << "\n ###############################################################################\n";
}
