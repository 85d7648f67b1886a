#ifndef DIRECTIONSPRINCIPALES_H
#define DIRECTIONSPRINCIPALES_H

// Principal directions carried to the nodes. The directions of a point are unit vectors of
// arbitrary sign, and arbitrary inside a repeated eigenspace: extrapolating them as vectors
// mixes them. The nodes receive instead the tensor of each point, rebuilt from its
// principal values and directions (its rows stored in the directions' container, which
// extrapolates and averages linearly), and once the average is done the nodal tensor is
// turned back into its own unit principal directions.

#include "enums/EnumTypeQuelconque.h"

class Coordonnee;
class Tab_Grandeur_Coordonnee;

class DirectionsPrincipales
{
 public:
  // Whether e is a quantity of principal directions of a tensor carried to the nodes.
  static bool Est_direction(EnumTypeQuelconque e);
  // The quantity of principal values that goes with the directions e (e itself otherwise).
  static EnumTypeQuelconque Valeurs_de(EnumTypeQuelconque e);
  // Adds c * sum_k valeurs(k) dir(k) dir(k)^T to the tensor whose rows are those of lignes
  // (as many rows as dir has vectors, of their dimension); a direction without a value
  // counts 0.
  static void Ajoute_tenseur(Tab_Grandeur_Coordonnee& lignes, double c, const Tab_Grandeur_Coordonnee& dir,
                             const Coordonnee& valeurs);
  // As Ajoute_tenseur, when the values are not known: the directions weighted by their
  // rank (the first the largest), which keeps each eigenspace of a uniform state.
  static void Ajoute_par_rang(Tab_Grandeur_Coordonnee& lignes, double c, const Tab_Grandeur_Coordonnee& dir);
  // Replaces the symmetric tensor whose rows are those of t by its unit principal
  // directions, in decreasing order of their values, each with its largest component
  // positive; a zero tensor stays zero.
  static void Vers_directions(Tab_Grandeur_Coordonnee& t);
};

#endif
