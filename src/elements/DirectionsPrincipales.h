#ifndef DIRECTIONSPRINCIPALES_H
#define DIRECTIONSPRINCIPALES_H

// Principal directions carried to the nodes. The directions of a point are unit vectors of
// arbitrary sign, and arbitrary inside a repeated eigenspace: extrapolating them as vectors
// mixes them. The nodes receive instead the tensor of each point (its rows stored in the
// directions' container, which extrapolates and averages linearly), and once the average
// is done the nodal tensor is turned back into its own unit principal directions.

#include "enums/EnumTypeQuelconque.h"

#include "quantities/TypeQuelconque.h"

class Tab_Grandeur_Coordonnee;
using TypeQuelconque_Grandeur = TypeQuelconque::Grandeur;

class DirectionsPrincipales
{
 public:
  // Whether e is a quantity of principal directions of a tensor carried to the nodes.
  static bool Est_direction(EnumTypeQuelconque e);
  // The typed tensor (global frame) whose directions e are (e itself otherwise).
  static EnumTypeQuelconque Tenseur_de(EnumTypeQuelconque e);
  // Adds c times the typed tensor g (a Grandeur_TenseurBB or _HH; anything else adds
  // nothing) to the tensor whose rows are those of lignes, over the rows' size: the 33 slot
  // of a plane tensor of dimension 2 stays out of its two directions.
  static void Ajoute_tenseur(Tab_Grandeur_Coordonnee& lignes, double c, const TypeQuelconque_Grandeur& g);
  // When the tensor is not known: the directions dir weighted by their rank (the first the
  // largest), which keeps each eigenspace of a uniform state.
  static void Ajoute_par_rang(Tab_Grandeur_Coordonnee& lignes, double c, const Tab_Grandeur_Coordonnee& dir);
  // Replaces the symmetric tensor whose rows are those of t by its unit principal
  // directions, in decreasing order of their values, each with its largest component
  // positive; a zero tensor stays zero.
  static void Vers_directions(Tab_Grandeur_Coordonnee& t);
};

#endif
