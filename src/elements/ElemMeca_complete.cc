// Element complements common to the mechanical kinds: density, thermal dilatation, volume
// and volume-and-time integrals, anisotropy frames handed to the laws' point records. The
// transverse stabilisation has no record in this build: its keyword stops with a message.

#include <iostream>
#include <memory>
#include <string>

#include "conditions/Bloc.h"
#include "containers/PtrCopie.h"
#include "elements/ElemMeca.h"
#include "elements/LesPtIntegMecaInterne.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Ddl_etendu.h"
#include "enums/EnumTypeQuelconque.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_type_geom.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/Coordonnee.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace {

// The block holds at least nb_noms names and nb_val reals, else the run stops naming it.
void Verif_bloc(const BlocGen& bloc, int nb_noms, int nb_val, int num_elt)
{
  KV_VERIF(bloc.DimNom() >= nb_noms && bloc.DimVal() >= nb_val,
           "\n *** erreur, le bloc de donnees " << bloc.Nom(1) << " de l'element " << num_elt << " contient "
                                                << bloc.DimNom() << " nom(s) et " << bloc.DimVal()
                                                << " reel(s), il en faut au moins " << nb_noms << " et " << nb_val
                                                << "\n ElemMeca::Complete_ElemMeca(...\n");
}

// Adds, or updates the index of, the integral the block describes in one family of
// tables (the four exist together or not at all).
void Ajoute_integrale(const BlocGen& bloc, LesFonctions_nD* lesFonctionsnD, EnumTypeQuelconque base,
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
                                            << nom_integrale << "\n ElemMeca::Complete_ElemMeca(...\n");
    Fonction_nD* f = lesFonctionsnD->Trouve(nom_grandeur);
    // The typed arguments (coordinates, tensors) would need the element's tensor results.
    KV_VERIF(f->Li_equi_Quel_evolue().empty(),
             "\n *** integrale de la fonction nD " << nom_grandeur << " : ses arguments de type coordonnee ou "
                                                   << "tenseur ne sont pas disponibles dans cette version, seuls "
                                                   << "les arguments scalaires le sont "
                                                   << "\n ElemMeca::Complete_ElemMeca(...\n");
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

ElemMeca* ElemMeca::Complete_ElemMeca(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD)
{
  const std::string& mot = bloc.Nom(1);
  if (mot == "masse_volumique")
  {
    Verif_bloc(bloc, 1, 1, num_elt);
    masse_volumique = bloc.Val(1);
    return this;
  }
  if (mot == "dilatation_thermique")
  {
    Verif_bloc(bloc, 1, 1, num_elt);
    dilatation = (bloc.Val(1) == 1.0) ? 1 : 0;
    return this;
  }
  if (mot == "integrale_sur_volume_")
  {
    Verif_bloc(bloc, 4, 1, num_elt);
    Ajoute_integrale(bloc, lesFonctionsnD, INTEG_SUR_VOLUME, integ_vol_typeQuel, integ_vol_typeQuel_t,
                     index_Integ_vol_typeQuel, enu_integ_vol_TQ);
    return this;
  }
  if (mot == "integrale_sur_vol_et_temps_")
  {
    Verif_bloc(bloc, 4, 1, num_elt);
    Ajoute_integrale(bloc, lesFonctionsnD, INTEG_SUR_VOLUME_ET_TEMPS, integ_vol_t_typeQuel, integ_vol_t_typeQuel_t,
                     index_Integ_vol_t_typeQuel, enu_integ_vol_t_TQ);
    return this;
  }
  if (mot == "stabilisation_transvers_membrane_biel_")
  {
    const Enum_type_geom type = Type_geom_generique(Id_geometrie());
    if (type != LIGNE && type != SURFACE)
    {
      std::cout << "\n **** erreur, la stabilisation n'est pas prevue pour ce type d'element: ";
      Affiche(1);
      Sortie(1);
    }
    KV_ARRET("\n *** stabilisation transversale : non disponible dans cette version "
             << "\n ElemMeca::Complete_ElemMeca(...\n");
  }
  if (mot == "repere_anisotropie_")
  {
    // the frame table is handed empty (zero vectors): each law's record reads the block
    const int d = ParaGlob::Dimension();
    const Tableau<Coordonnee> reperes(d, Coordonnee(d));
    const int nbpti = (lesPtIntegMeca != nullptr) ? lesPtIntegMeca->NbPti() : 0;
    for (int j = 1; j <= nbpti && j <= tab_save_loi.Taille(); ++j)
      if (tab_save_loi(j) != nullptr) tab_save_loi(j)->Complete_SaveResul(bloc, reperes, loiComp);
    return this;
  }
  return nullptr;
}
