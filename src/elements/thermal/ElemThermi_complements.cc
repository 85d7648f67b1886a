// Element complements common to the thermal kinds: density, thermal dilatation, volume
// and volume-and-time integrals; the unit normal at a node.

#include <cmath>
#include <iostream>
#include <memory>
#include <string>

#include "blocks/Bloc.h"
#include "containers/PtrCopie.h"
#include "elements/thermal/ElemThermi.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Ddl_etendu.h"
#include "enums/EnumTypeQuelconque.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_type_geom.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/BaseB.h"
#include "geometry/Coordonnee.h"
#include "geometry/Util.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

// The block holds at least nb_noms names and nb_val reals, else the run stops naming it.
void Verif_bloc_thermi(const BlocGen& bloc, int nb_noms, int nb_val, int num_elt)
{
  KV_VERIF(bloc.DimNom() >= nb_noms && bloc.DimVal() >= nb_val,
           "\n *** erreur, le bloc de donnees " << bloc.Nom(1) << " de l'element " << num_elt << " contient "
                                                << bloc.DimNom() << " nom(s) et " << bloc.DimVal()
                                                << " reel(s), il en faut au moins " << nb_noms << " et " << nb_val
                                                << "\n ElemThermi::Complete_ElemThermi(...\n");
}

// Adds, or updates the index of, the integral the block describes in one family of
// tables (the four exist together or not at all).
void Ajoute_integrale_thermi(const BlocGen& bloc, LesFonctions_nD* lesFonctionsnD, EnumTypeQuelconque base,
                      PtrCopie<Tableau<TypeQuelconque> >& courant, PtrCopie<Tableau<TypeQuelconque> >& a_t,
                      PtrCopie<Tableau<int> >& index, PtrCopie<Tableau<TypeQuelconque_enum_etendu> >& enu)
{
  const std::string& genre = bloc.Nom(2);
  const std::string& nom_grandeur = bloc.Nom(3);
  const std::string& nom_integrale = bloc.Nom(4);
  std::unique_ptr<TypeQuelconque::Grandeur> grandeur;
  if (genre == "un_ddl_etendu_")
  {
    grandeur.reset(new Grandeur_Ddl_etendu(Ddl_etendu(Ddl_enum_etendu(nom_grandeur), 0.), nom_integrale));
  }
  else if (genre == "une_fonction_nD_")
  {
    KV_VERIF(lesFonctionsnD != nullptr, "\n *** erreur, pas de fonctions nD disponibles pour l'integrale "
                                            << nom_integrale << "\n ElemThermi::Complete_ElemThermi(...\n");
    Fonction_nD* f = lesFonctionsnD->Trouve(nom_grandeur);
    grandeur.reset(new Grandeur_Vecteur_Nommer(nom_grandeur, f->NbComposante(), f));
  }
  else
    return;  // another kind of quantity: nothing to integrate

  const std::string nom_id = NomTypeQuelconque(base) + "_" + nom_integrale + "_";
  if (!TypeQuelconque_enum_etendu::VerifExistence(nom_id))
    TypeQuelconque_enum_etendu::Ajout_un_TypeQuelconque_enum_etendu(base, nom_id,
                                                                    grandeur->Type_grandeurAssocie());
  const TypeQuelconque_enum_etendu id = TypeQuelconque_enum_etendu::RecupTypeQuelconque_enum_etendu(nom_id);
  const TypeQuelconque tq(id, EPS11, *grandeur);
  const int numero = static_cast<int>(bloc.Val(1));

  if (courant.get() == nullptr)
  {
    courant.Reset(new Tableau<TypeQuelconque>(1, tq));
    a_t.Reset(new Tableau<TypeQuelconque>(1, tq));
    index.Reset(new Tableau<int>(1, numero));
    enu.Reset(new Tableau<TypeQuelconque_enum_etendu>(1, id));
    return;
  }
  Tableau<TypeQuelconque_enum_etendu>& ids = *enu.get();
  for (int p = 1; p <= ids.Taille(); ++p)
    if (ids(p) == id)
    {
      (*index.get())(p) = numero;  // the quantity already held stays
      return;
    }
  const int n = ids.Taille() + 1;
  courant.get()->Change_taille(n);
  (*courant.get())(n) = tq;
  a_t.get()->Change_taille(n);
  (*a_t.get())(n) = tq;
  index.get()->Change_taille(n);
  (*index.get())(n) = numero;
  ids.Change_taille(n);
  ids(n) = id;
}

}  // namespace

ElemThermi* ElemThermi::Complete_ElemThermi(BlocGen& bloc, LesFonctions_nD* lesFonctions)
{
  const std::string& mot = bloc.Nom(1);
  if (mot == "masse_volumique")
  {
    Verif_bloc_thermi(bloc, 1, 1, num_elt);
    masse_volumique = bloc.Val(1);
    return this;
  }
  if (mot == "dilatation_thermique")
  {
    Verif_bloc_thermi(bloc, 1, 1, num_elt);
    avec_dilatation = (bloc.Val(1) == 1.0);
    return this;
  }
  if (mot == "integrale_sur_volume_")
  {
    Verif_bloc_thermi(bloc, 4, 1, num_elt);
    Ajoute_integrale_thermi(bloc, lesFonctions, INTEG_SUR_VOLUME, integ_vol_typeQuel, integ_vol_typeQuel_t,
                            index_Integ_vol_typeQuel, enu_integ_vol_TQ);
    return this;
  }
  if (mot == "integrale_sur_vol_et_temps_")
  {
    Verif_bloc_thermi(bloc, 4, 1, num_elt);
    Ajoute_integrale_thermi(bloc, lesFonctions, INTEG_SUR_VOLUME_ET_TEMPS, integ_vol_t_typeQuel,
                            integ_vol_t_typeQuel_t, index_Integ_vol_t_typeQuel, enu_integ_vol_t_TQ);
    return this;
  }
  return nullptr;
}

int ElemThermi::CalculNormale_noeud(Enum_dure temps, const Noeud& noeud, Coordonnee& normale)
{
  if (Type_geom_generique(id_geom) != SURFACE)
  {
    normale.Libere();
    return 0;
  }
  int k = 0;
  for (int i = 1; i <= tab_noeud.Taille(); ++i)
    if (tab_noeud(i)->Num_noeud() == noeud.Num_noeud() && tab_noeud(i)->Num_Mail() == noeud.Num_Mail())
    {
      k = i;
      break;
    }
  KV_VERIF(k > 0, "\n *** erreur le noeud demande num= " << noeud.Num_noeud() << " du maillage " << noeud.Num_Mail()
                      << " ne fait pas parti de l'element " << num_elt << " du maillage " << num_maillage
                      << " on ne peut pas calculer la normale au noeud !!"
                      << "\n ElemThermi::CalculNormale_noeud(...");
  ElemGeomC0& geom = ElementGeometrique();
  const Coordonnee theta = geom.PtelemRef()(k);
  const Mat_pleine& dphi = geom.Dphi_point(theta);
  const Vecteur& phi = geom.Phi_point(theta);
  const BaseB* giB = nullptr;
  switch (temps)
  {
    case TEMPS_0: giB = &metrique->BaseNat_0(tab_noeud, dphi, phi); break;
    case TEMPS_t: giB = &metrique->BaseNat_t(tab_noeud, dphi, phi); break;
    case TEMPS_tdt: giB = &metrique->BaseNat_tdt(tab_noeud, dphi, phi); break;
    default:
      // Nom_dure knows only the three times: the value is printed as a number.
      KV_ARRET("\nErreur : valeur incorrecte du  temps demande = " << static_cast<int>(temps) << " !\n"
                                                                   << "\n ElemThermi::CalculNormale_noeud(Enum_dure temps... \n");
  }
  normale = Util::ProdVec_coorBN((*giB)(1), (*giB)(2));
  const double norme = normale.Norme();
  // two nodes at one place give no direction
  if (!(norme > 0.) || !std::isfinite(norme))
  {
    normale.Libere();
    return 0;
  }
  normale /= norme;
  return 1;
}
