#ifndef TRANSFERTAUXNOEUDS_H
#define TRANSFERTAUXNOEUDS_H

// Transfer of integration-point values to the containers of an element's nodes, by the
// extrapolation of the reference element of each quantity's family: each node container
// is reached once per call (one counted contribution), the mesh divides by the count
// afterwards. Shared by the element bases.

#include "containers/List_io.h"
#include "containers/Tableau.h"

class Ddl_enum_etendu;
class Element;
class TypeQuelconque;

class TransfertAuxNoeuds
{
 public:
  // Adds to the extended degree of freedom k of each node of el the extrapolation of the
  // point values tab_val(p)(k), with the method cas of the reference element of the first
  // identifier's family.
  static void Ddl_etendus(Element& el, const List_io<Ddl_enum_etendu>& lietendu,
                          const Tableau<Tableau<double> >& tab_val, int cas);
  // Adds to the typed quantities of the nodes of el the extrapolation of the quantities of
  // each of the nb_pti points (tab_liQ(p), all lists of the same kinds in the same order),
  // through the work list liQ_travail of the same kinds. An empty tab_liQ does nothing; a
  // size other than nb_pti stops the run, lieu ending the message. Principal directions
  // are carried as the tensor of their point (see DirectionsPrincipales), found in
  // tenseurs(p) when given.
  static void Grandeurs(Element& el, int nb_pti, const Tableau<List_io<TypeQuelconque> >& tab_liQ,
                        List_io<TypeQuelconque>& liQ_travail, int cas, const char* lieu,
                        const Tableau<List_io<TypeQuelconque> >* tenseurs = nullptr);
};

#endif
