/*
 * Registers the geomview animation order under the key ani and answers a request to draw or to
 * save its parameters with a console notice. Both methods leave their arguments unnamed because
 * they use none of them, so neither the drawing file nor the command file is touched.
 */
#include "output/geomview/Animation_geomview.h"

#include <iostream>

Animation_geomview::Animation_geomview()
  : OrdreVisu(".........................................animation", "definition de l'animation si necessaire", "ani")
{
}

void Animation_geomview::ExeOrdre(ParaGlob*, const Tableau<int>&, LesMaillages*, bool, LesReferences*,
                                  LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                                  UtilLecture&, EnumTypeIncre, int, bool, const std::map<std::string, const double*>&,
                                  const List_io<TypeQuelconque>&)
{
  std::cout << "\n *** la methode Animation_geomview::ExeOrdre( n'est pas implantee !  "
            << " le resultat sera inconnue !! ";
}

void Animation_geomview::Ecriture_parametres_OrdreVisu(UtilLecture&)
{
  std::cout << "\n pour l'instant pas de sauvegarde des parametres d'animation pour le format geomview";
}
