#ifndef FENETRESTEMPS_H
#define FENETRESTEMPS_H

// Time windows of the blocked or imposed conditions: bounds given by nD functions, and the
// activity of every condition recorded after a converged step. The condition manager
// calls them on its tables.

template <class T>
class Tableau;
class DdlLim;
class LesFonctions_nD;
class LesReferences;
class Noeud;

// Evaluates the functions giving the window bounds of ddlLim on the global variables and
// moves the bounds; a condition without bound function is left as it is. A function that
// does not return exactly one value stops the run; an unknown name stops in the registry.
void Mise_a_jour_t_minmax_ddlLim(DdlLim& ddlLim, LesFonctions_nD* lesFonctionsnD);
// The same with the functions evaluated at the node noe (a window per node).
void Mise_a_jour_t_minmax_ddlLim(const Noeud& noe, DdlLim& ddlLim, LesFonctions_nD* lesFonctionsnD);
// Stores the activity at temps of every condition of tabBloq set on a node reference with
// at least one node and having at least one entry; the others (edge tangents) keep theirs.
void Validation_blocage(Tableau<DdlLim>& tabBloq, const LesReferences& lesRef, double temps);

#endif
