// Base bodies of the virtual operations of Element that a kind may leave out: the
// operations a kind does not support stop the run with their message.

#include <iostream>
#include <list>
#include <ostream>

#include "Resolin/Mat_pleine.h"
#include "containers/Basiques.h"
#include "containers/List_io.h"
#include "elements/Element.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "quantities/TypeQuelconque.h"
#include "reference_elements/ElemGeomC0.h"

namespace {
// Opening text of the stop messages. It stands first in the insertion chain given to KV_ARRET,
// which must not return: the bodies that have a result type hold no return statement after it.
const char* const kFonctionNonDefinie = "\n Erreur , fonction non défini pour l'élément \n";
// The same sentence without accents, used by the hydrostatic and hydrodynamic loads; a search
// through a run's output has to allow for both spellings.
const char* const kFonctionNonDefinieSansAccent = "\n Erreur , fonction non defini pour l'element \n";
// An operation whose implementation this build does not hold.
const char* const kNonDisponible = "\n *** operation non disponible: Element::";
}  // namespace

// ------------------------------------------------------------------ bodies given here

bool Element::Existe_pt_integ(int iteg, Enum_ddl enu) const
{
  // Numbers start at 1: with Nbi() equal to 4, 1 to 4 are accepted, 0 and 5 refused. The geometry
  // is chosen by enu, so a number valid for one ddl may not be for another.
  return iteg >= 1 && iteg <= ElementGeometrie(enu).Nbi();
}

// The same count that bounds Existe_pt_integ, so looping from 1 to this value with the same enu
// stays within the accepted numbers.
int Element::NbPtInteg(Enum_ddl enu) const { return ElementGeometrie(enu).Nbi(); }

// Neither the block nor the functions are read; a kind that accepts an anisotropy frame has to
// override this before such a block reaches it.
void Element::Mise_a_jour_repere_anisotropie(BlocGen&, LesFonctions_nD*)
{
  KV_ARRET("\n Erreur , methode actuellement non defini pour l'element \n"
           << "\n Element::Mise_a_jour_repere_anisotropie(.. \n");
}

// Stops even when the caller only wants the residual, since residual and stiffness come back
// together in one Er_ResRaid.
Element::Er_ResRaid Element::ContrainteAuNoeud_ResRaid()
{
  KV_ARRET(kFonctionNonDefinie << "\n méthode : ContrainteAuNoeud_ResRaid() \n");
}

Element::Er_ResRaid Element::ErreurAuNoeud_ResRaid()
{
  KV_ARRET(kFonctionNonDefinie << "\n méthode : ErreurAuNoeud_ResRaid() \n");
}

// Unlike the bodies that stop unconditionally, this one depends on the element's interpolation: it
// stops for QUADRACOMPL and gives an empty list otherwise. The three arguments are ignored in both
// cases.
std::list<Noeud*> Element::Construct_from_imcomplet(const Element&, std::list<DeuxEntiers>&, int)
{
  if (id_interpol == QUADRACOMPL)
  {
    std::cout << "\n fonction non implante actuellement pour l'element ";
    // Printed before Sortie, which ends the run, so that the output shows which element was
    // concerned.
    Affiche(4);
    Sortie(1);
  }
  // Reached with any interpolation other than QUADRACOMPL; the caller must accept a list without
  // nodes.
  return std::list<Noeud*>();
}

// Counterpart of Construct_from_imcomplet for a linear starting element, with QUADRATIQUE as the
// interpolation that stops.
std::list<Noeud*> Element::Construct_from_lineaire(const Element&, std::list<DeuxEntiers>&, int)
{
  if (id_interpol == QUADRATIQUE)
  {
    std::cout << "\n fonction non implante actuellement pour l'element ";
    Affiche(4);
    Sortie(1);
  }
  // A linear element, for instance, passes the test above and gets an empty list without a
  // message.
  return std::list<Noeud*>();
}

// ------------------------------------------------------------------ not available here

bool Element::Modif_orient_elem(int) { KV_ARRET(kNonDisponible << "Modif_orient_elem(...)\n"); }

// Frontieres_par_sections and Frontiere_de_section call this with a section and a number counted
// from 1, and store the result in tabb, which owns it. An override must therefore return a new
// object on each call. A section whose count is 0 never gets here, so a kind without faces can
// leave that case out.
ElFrontiere* Element::Nouvelle_frontiere(int, int) { KV_ARRET(kNonDisponible << "Nouvelle_frontiere(...)\n"); }

int Element::CalculNormale_noeud(Enum_dure, const Noeud&, Coordonnee&)
{
  KV_ARRET(kNonDisponible << "CalculNormale_noeud(...)\n");
}

// A kind that has nothing to list must override this and return an empty list; inheriting this
// body makes the mere question stop the run.
List_io<TypeQuelconque> Element::Les_type_evolues_internes(bool) const
{
  KV_ARRET(kNonDisponible << "Les_type_evolues_internes(...)\n");
}

List_io<TypeQuelconque> Element::Les_types_particuliers_internes(bool) const
{
  KV_ARRET(kNonDisponible << "Les_types_particuliers_internes(...)\n");
}

// Faces and edges are asked separately: overriding the face version leaves the edge version
// stopping.
List_io<TypeQuelconque> Element::Les_type_quelconque_de_face(bool) const
{
  KV_ARRET(kNonDisponible << "Les_type_quelconque_de_face(...)\n");
}

List_io<TypeQuelconque> Element::Les_type_quelconque_de_arete(bool) const
{
  KV_ARRET(kNonDisponible << "Les_type_quelconque_de_arete(...)\n");
}

void Element::AfficheVarDual(std::ostream&, Tableau<std::string>&)
{
  KV_ARRET(kNonDisponible << "AfficheVarDual(...)\n");
}

// The list is passed by reference for the override to fill; here it is left untouched.
void Element::ValTensorielle_a_diff_temps(bool, Enum_dure, List_io<TypeQuelconque>&, int)
{
  KV_ARRET(kNonDisponible << "ValTensorielle_a_diff_temps(...)\n");
}

void Element::Grandeur_particuliere(bool, List_io<TypeQuelconque>&, int)
{
  KV_ARRET(kNonDisponible << "Grandeur_particuliere(...)\n");
}

// Takes one more integer than Grandeur_particuliere, so overriding one does not cover the other,
// nor the edge version below.
void Element::Grandeur_particuliere_face(bool, List_io<TypeQuelconque>&, int, int)
{
  KV_ARRET(kNonDisponible << "Grandeur_particuliere_face(...)\n");
}

void Element::Grandeur_particuliere_arete(bool, List_io<TypeQuelconque>&, int, int)
{
  KV_ARRET(kNonDisponible << "Grandeur_particuliere_arete(...)\n");
}

// One of two overloads. A kind that declares only one of them hides the other name in its own
// scope, while a call through Element still reaches the stop for the one left out.
void Element::TransfertAjoutAuNoeuds(const List_io<Ddl_enum_etendu>&, const Tableau<Tableau<double> >&, int)
{
  KV_ARRET(kNonDisponible << "TransfertAjoutAuNoeuds(...)\n");
}

void Element::TransfertAjoutAuNoeuds(const Tableau<List_io<TypeQuelconque> >&, List_io<TypeQuelconque>&, int)
{
  KV_ARRET(kNonDisponible << "TransfertAjoutAuNoeuds(...)\n");
}

// Separate from both TransfertAjoutAuNoeuds overloads: a kind taking part in the nodal
// accumulation has to provide this step as well.
void Element::Accumul_aux_noeuds(const List_io<Ddl_enum_etendu>&, List_io<TypeQuelconque>&, int)
{
  KV_ARRET(kNonDisponible << "Accumul_aux_noeuds(...)\n");
}

// Returned by reference, so an override must hand back a table that outlives the call; tabb, as
// returned by Frontieres_par_sections, meets this.
const Tableau<ElFrontiere*>& Element::Frontiere(bool) { KV_ARRET(kNonDisponible << "Frontiere(...)\n"); }

// The single-frontier requests for points, lines and surfaces are independent virtuals.
// Frontiere_de_section returns null for a number out of range, whereas these bodies stop whatever
// the number.
ElFrontiere* Element::Frontiere_points(int, bool) { KV_ARRET(kNonDisponible << "Frontiere_points(...)\n"); }

ElFrontiere* Element::Frontiere_lineique(int, bool) { KV_ARRET(kNonDisponible << "Frontiere_lineique(...)\n"); }

ElFrontiere* Element::Frontiere_surfacique(int, bool)
{
  KV_ARRET(kNonDisponible << "Frontiere_surfacique(...)\n");
}

// ------------------------------------------------------------------ loads

const Vecteur& Element::SM_charge_surfacique_E_t(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{
  // The loads come in threes: two forms returning a Vecteur, ending in _E_t and _E_tdt, and one
  // returning a ResRaid, ending in _I. Each is overridden on its own, so a kind that provides only
  // the explicit pair still stops when the _I form is called.
  KV_ARRET(kFonctionNonDefinie << "\n méthode : SM_charge_surfacique_E_t(const " << "Coordonnee& force,int numFace)  \n");
}

const Vecteur& Element::SM_charge_surfacique_E_tdt(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{
  KV_ARRET(kFonctionNonDefinie << "\n méthode : SM_charge_surfacique_E_tdt(const " << "Coordonnee& force,int numFace)  \n");
}

Element::ResRaid Element::SMR_charge_surfacique_I(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{
  KV_ARRET(kFonctionNonDefinie << "\n méthode : SMR_charge_surfacique_I( " << "Coordonnee& force,int numFace)  \n");
}

// Pressure is a plain double here, while presUniDir below takes a Coordonnee; the two families do
// not stand in for each other.
const Vecteur& Element::SM_charge_pression_E_t(double, Fonction_nD*, int, const ParaAlgoControle&)
{
  KV_ARRET(kFonctionNonDefinie << "\n méthode : SM_charge_pression_E_t( " << "double pression,int numFace)  \n");
}

const Vecteur& Element::SM_charge_pression_E_tdt(double, Fonction_nD*, int, const ParaAlgoControle&)
{
  KV_ARRET(kFonctionNonDefinie << "\n méthode : SM_charge_pression_E_tdt( " << "double pression,int numFace)  \n");
}

Element::ResRaid Element::SMR_charge_pression_I(double, Fonction_nD*, int, const ParaAlgoControle&)
{
  KV_ARRET(kFonctionNonDefinie << "\n méthode : SMR_charge_pression_I( " << "double pression,int numFace)  \n");
}

const Vecteur& Element::SM_charge_presUniDir_E_t(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{
  KV_ARRET(kFonctionNonDefinie << "\n méthode : SM_charge_presUniDir_E_t( " << "const Coordonnee& presUniDir,int numFace)  \n");
}

const Vecteur& Element::SM_charge_presUniDir_E_tdt(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{
  KV_ARRET(kFonctionNonDefinie << "\n méthode : SM_charge_presUniDir_E_tdt( " << "const Coordonnee& presUniDir,int numFace)  \n");
}

Element::ResRaid Element::SMR_charge_presUniDir_I(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{
  KV_ARRET(kFonctionNonDefinie << "\n méthode : SMR_charge_presUniDir_I( " << "const Coordonnee& presUniDir,int numFace)  \n");
}

const Vecteur& Element::SM_charge_lineique_E_t(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{
  KV_ARRET(kFonctionNonDefinie << "\n méthode : SM_charge_lineique_E_t(const " << "Coordonnee& force,int numFace)  \n");
}

const Vecteur& Element::SM_charge_lineique_E_tdt(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{
  KV_ARRET(kFonctionNonDefinie << "\n méthode : SM_charge_lineique_E_tdt(const " << "Coordonnee& force,int numFace)  \n");
}

Element::ResRaid Element::SMR_charge_lineique_I(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{
  KV_ARRET(kFonctionNonDefinie << "\n méthode : SMR_charge_lineique__I(bool " << "Coordonnee& force,int numFace)  \n");
}

// Distinct from SM_charge_lineique_E_t despite identical parameters: overriding the one without
// Suiv gives nothing to this one.
const Vecteur& Element::SM_charge_lineique_Suiv_E_t(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{
  KV_ARRET(kFonctionNonDefinie << "\n méthode : SM_charge_lineique_Suiv_E_t(const " << "Coordonnee& force,int numFace)  \n");
}

const Vecteur& Element::SM_charge_lineique_Suiv_E_tdt(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{
  KV_ARRET(kFonctionNonDefinie << "\n méthode : SM_charge_lineique_Suiv_E_tdt(const " << "Coordonnee& force,int numFace)  \n");
}

Element::ResRaid Element::SMR_charge_lineique_Suiv_I(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{
  KV_ARRET(kFonctionNonDefinie << "\n méthode : SMR_charge_lineique_Suiv_I(bool " << "Coordonnee& force,int numFace)  \n");
}

// No face or edge number among the parameters, and a trailing bool instead; an override must
// repeat this exact list or it declares a new method and the stop stays in force.
const Vecteur& Element::SM_charge_volumique_E_t(const Coordonnee&, Fonction_nD*, const ParaAlgoControle&, bool)
{
  KV_ARRET(kFonctionNonDefinie << "\n méthode : SM_charge_volumique_E_t(const " << "Coordonnee& force)  \n");
}

const Vecteur& Element::SM_charge_volumique_E_tdt(const Coordonnee&, Fonction_nD*, const ParaAlgoControle&, bool)
{
  KV_ARRET(kFonctionNonDefinie << "\n méthode : SM_charge_volumique_E_tdt(const " << "Coordonnee& force)  \n");
}

Element::ResRaid Element::SMR_charge_volumique_I(const Coordonnee&, Fonction_nD*, const ParaAlgoControle&, bool)
{
  KV_ARRET(kFonctionNonDefinie << "\n méthode : SMR_charge_volumique_I(bool " << "Coordonnee& force)  \n");
}

// No Fonction_nD* in this family, unlike the preceding loads.
const Vecteur& Element::SM_charge_hydrostatique_E_t(const Coordonnee&, double, int, const Coordonnee&,
                                                    const ParaAlgoControle&, bool)
{
  KV_ARRET(kFonctionNonDefinieSansAccent << "\n methode : SM_charge_hydrostatique_E_t(... \n");
}

const Vecteur& Element::SM_charge_hydrostatique_E_tdt(const Coordonnee&, double, int, const Coordonnee&,
                                                      const ParaAlgoControle&, bool)
{
  KV_ARRET(kFonctionNonDefinieSansAccent << "\n methode : SM_charge_hydrostatique_E_tdt(... \n");
}

Element::ResRaid Element::SMR_charge_hydrostatique_I(const Coordonnee&, double, int, const Coordonnee&, const ParaAlgoControle&, bool)
{
  KV_ARRET(kFonctionNonDefinieSansAccent << "\n methode : SMR_charge_hydrostatique_I(... \n");
}

// The three curves are not dereferenced here, so a null curve leads to the same stop as a valid
// one.
const Vecteur& Element::SM_charge_hydrodynamique_E_t(Courbe1D*, const double&, Courbe1D*, int, const double&, Courbe1D*,
                                                     const ParaAlgoControle&)
{
  KV_ARRET(kFonctionNonDefinieSansAccent << "\n methode : SM_charge_hydrodynamique_E_t(... \n");
}

const Vecteur& Element::SM_charge_hydrodynamique_E_tdt(Courbe1D*, const double&, Courbe1D*, int, const double&,
                                                       Courbe1D*, const ParaAlgoControle&)
{
  KV_ARRET(kFonctionNonDefinieSansAccent << "\n methode : SM_charge_hydrodynamique_E_tdt(... \n");
}

// Same parameter list as the two Vecteur forms; only the result type differs.
Element::ResRaid Element::SMR_charge_hydrodynamique_I(Courbe1D*, const double&, Courbe1D*, int, const double&, Courbe1D*, const ParaAlgoControle&)
{
  KV_ARRET(kFonctionNonDefinieSansAccent << "\n methode : SMR_charge_hydrodynamique_I(... \n");
}
