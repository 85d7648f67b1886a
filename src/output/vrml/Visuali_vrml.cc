/*
 * Builds the closing menu choice by handing its texts to OrdreVisu.
 */
#include "output/vrml/Visuali_vrml.h"

Visuali_vrml::Visuali_vrml()
  : OrdreVisu(".....................................visualisation",
              "mise en route effective de la visualisation, et arret des questions reponses ", "visu")
{
}
