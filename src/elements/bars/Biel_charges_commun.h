#ifndef BIEL_CHARGES_COMMUN_H
#define BIEL_CHARGES_COMMUN_H

// What the load routines of the four bar kinds share: the metric quantities each load
// integration needs (declared once per kind and time level) and the refusal of the loads
// a bar does not carry.

#include <iostream>

#include "containers/Tableau.h"
#include "containers/Tableau_liste.h"
#include "elements/bars/BielMemb.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "boundary/ElFrontiere.h"
#include "kinematics/Deformation.h"

namespace biel_charges {

// Volume loads and loads of the swept surface, explicit at t and at t+dt.
inline Tableau<Enum_variable_metrique> Explicite_t()
{
  return Liste({igiB_0, igiB_t, igijBB_0, igijBB_t, igijHH_t, id_giB_t, id_gijBB_t, igradVBB_t, iVt});
}
inline Tableau<Enum_variable_metrique> Explicite_tdt()
{
  return Liste({igiB_0, igiB_tdt, igijBB_0, igijBB_tdt, igijHH_tdt, id_giB_tdt, id_gijBB_t, id_gijBB_tdt,
                igradVBB_tdt, iVtdt});
}
// Implicit volume and surface loads.
inline Tableau<Enum_variable_metrique> Implicite()
{
  return Liste({igiB_0, igiB_t, igiB_tdt, igiH_tdt, igijBB_0, igijBB_t, igijBB_tdt, igijHH_tdt, id_giB_tdt,
                id_giH_tdt, id_gijBB_t, id_gijBB_tdt, id_gijHH_tdt, id_jacobien_tdt, id2_gijBB_tdt, idMtdt,
                igradVBB_tdt, iVtdt, idVtdt});
}
// Line loads (and the hydrodynamic load of the straight bars, integrated on the bar).
inline Tableau<Enum_variable_metrique> Lineique_t()
{
  return Liste({igiB_0, igiB_t, igijBB_0, igijBB_t, igijHH_t, id_giB_t, id_gijBB_t, igradVBB_t, iMt, iVt});
}
inline Tableau<Enum_variable_metrique> Lineique_tdt()
{
  return Liste({igiB_0, igiB_tdt, igijBB_0, igijBB_tdt, igijHH_tdt, id_giB_tdt, id_gijBB_tdt, igradVBB_tdt, iMtdt,
                iVtdt});
}
inline Tableau<Enum_variable_metrique> Lineique_implicite()
{
  return Liste({igiB_0, igiB_t, igiB_tdt, igiH_tdt, igijBB_0, igijBB_t, igijBB_tdt, igijHH_tdt, id_giB_tdt,
                id_giH_tdt, id_gijBB_tdt, id_gijHH_tdt, id_jacobien_tdt, id2_gijBB_tdt, igradVBB_tdt, iMtdt, idMtdt,
                iVtdt, idVtdt});
}

// A load the kind does not carry: message and stop.
[[noreturn]] inline void Refus(const char* genre, const char* charge, const char* raison)
{
  std::cout << "\n erreur, le chargement " << charge << " n'est pas pris en compte par les elements " << genre
            << raison << std::endl;
  Sortie(1);
  throw ErrSortieFinale();  // not reached: Sortie always throws
}

// The quantities of one load use, on the element's metric and on its edge's. A flag of the
// kind covers one use whichever of the two metrics the load forms of the kind integrate on
// (the line and surface loads share the implicit flag, the quadratic kind computes its
// explicit pressure on the edge's metric and its hydrostatic load on its own): declaring
// on one only would leave the other without them.
inline void Declare(Met_abstraite& met_element, Met_abstraite& met_arete, Tableau<Enum_variable_metrique>& tab)
{
  met_element.PlusInitVariables(tab);
  if (&met_arete != &met_element) met_arete.PlusInitVariables(tab);
}

// Edge 1, the bar itself, made ready for a load integrated along the bar: its storage
// cleared, its frontier built, the metric quantities of the use (0 explicit at t, 1 at
// t+dt, 2 implicit) declared once per kind, and a strain computer of its own: the
// element's, duplicated on first use so that the edge owns what it holds.
inline void Prepare_arete(BielMemb& el, BielMemb::DonneeCommune& d, BielMemb::UneFois& u, int usage,
                          Tableau<Deformation*>& defArete, const Deformation& deformation,
                          Tableau<Noeud*>& tab_noeud)
{
  d.residusExtArete(1)->Zero();
  if (usage == 2) d.raideursExtArete(1)->Initialise(0.);
  ElFrontiere* fr = el.Frontiere_lineique(1, true);
  int* drapeaux[3] = {&u.premSMlin_t, &u.premSMlin_tdt, &u.premSMRlin};
  if (*drapeaux[usage] == 0)
  {
    Tableau<Enum_variable_metrique> tab = usage == 0   ? Lineique_t()
                                          : usage == 1 ? Lineique_tdt()
                                                       : Lineique_implicite();
    Declare(*d.met, *fr->Metrique(), tab);
    *drapeaux[usage] = 1;
  }
  if (defArete.Taille() < 1) defArete.Change_taille(1, nullptr);
  if (defArete(1) == nullptr) defArete(1) = deformation.Nevez_deformation(tab_noeud);
}

// Edge num, which stands for the swept surface of an axisymmetric bar, made ready for a
// pressure or hydrostatic load: storage cleared, frontier built, the metric quantities of
// the use declared once per kind on the element's metric (metrique_element) or the edge's,
// and, when the edge has none, a strain computer on that metric and the swept-surface
// segment. Returns the frontier.
inline ElFrontiere* Prepare_surface(BielMemb& el, BielMemb::UneFois& u, int num, int usage, bool metrique_element,
                                    Tableau<Deformation*>& defArete)
{
  BielMemb::DonneeCommune& d = el.doCoBiel();
  KV_VERIF(el.AreteExiste(num), "\n erreur, l'element " << el.Num_elt() << " n'a pas d'arete " << num
                                                       << "\n Prepare_surface(...");
  d.residusExtArete(num)->Zero();
  if (usage == 2) d.raideursExtArete(num)->Initialise(0.);
  ElFrontiere* fr = el.Frontiere_lineique(num, true);
  Met_abstraite& met = metrique_element ? *d.met : *fr->Metrique();
  int* drapeaux[3] = {&u.premSMsurf_t, &u.premSMsurf_tdt, &u.premSMRlin};
  if (*drapeaux[usage] == 0)
  {
    Tableau<Enum_variable_metrique> tab = usage == 0 ? Explicite_t() : usage == 1 ? Explicite_tdt() : Implicite();
    Declare(*d.met, *fr->Metrique(), tab);
    *drapeaux[usage] = 1;
  }
  if (defArete.Taille() < num) defArete.Change_taille(num, nullptr);
  if (defArete(num) == nullptr)
    defArete(num) = new Deformation(met, fr->TabNoeud(), d.segGeomSurf->TaDphi(), d.segGeomSurf->TaPhi(),
                                    DEFORMATION_STANDART);
  return fr;
}

}  // namespace biel_charges

#endif
