// Element complements shared by the element bases: the check of a block's size and the
// volume and volume-and-time integrals.

#include <memory>
#include <string>

#include "blocks/Bloc.h"
#include "containers/PtrCopie.h"
#include "elements/Element.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Ddl_etendu.h"
#include "enums/EnumTypeQuelconque.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

// Turns one data block of an element into a quantity to integrate over its volume, or over volume
// and time, and checks the size of such blocks. Ajoute_integrale_volume reads Nom(2) to Nom(4) and
// Val(1) directly, so the block must hold at least four names and one real; Verif_bloc_complement
// called first with 4 and 1 establishes that. The integral lands in four parallel tables of the
// chosen family, where one position gives the current value, the value at t, the index and the
// identifier.
void Element::Verif_bloc_complement(const BlocGen& bloc, int nb_noms, int nb_val, const char* lieu) const
{
  KV_VERIF(bloc.DimNom() >= nb_noms && bloc.DimVal() >= nb_val,
           "\n *** erreur, le bloc de donnees " << bloc.Nom(1) << " de l'element " << num_elt << " contient "
                                                << bloc.DimNom() << " nom(s) et " << bloc.DimVal()
                                                << " reel(s), il en faut au moins " << nb_noms << " et " << nb_val
                                                << lieu);
}

void Element::Ajoute_integrale_volume(const BlocGen& bloc, LesFonctions_nD* lesFonctionsnD, bool et_temps,
                                      const char* lieu)
{
  // the four tables of the family exist together or not at all
  const EnumTypeQuelconque base = et_temps ? INTEG_SUR_VOLUME_ET_TEMPS : INTEG_SUR_VOLUME;
  // These are references to the members' own pointers, so a Reset further down creates the
  // element's table itself and not a local one.
  PtrCopie<Tableau<TypeQuelconque> >& courant = et_temps ? integ_vol_t_typeQuel : integ_vol_typeQuel;
  PtrCopie<Tableau<TypeQuelconque> >& a_t = et_temps ? integ_vol_t_typeQuel_t : integ_vol_typeQuel_t;
  PtrCopie<Tableau<int> >& index = et_temps ? index_Integ_vol_t_typeQuel : index_Integ_vol_typeQuel;
  PtrCopie<Tableau<TypeQuelconque_enum_etendu> >& enu = et_temps ? enu_integ_vol_t_TQ : enu_integ_vol_TQ;
  const std::string& genre = bloc.Nom(2);
  const std::string& nom_grandeur = bloc.Nom(3);
  const std::string& nom_integrale = bloc.Nom(4);
  std::unique_ptr<TypeQuelconque::Grandeur> grandeur;
  if (genre == "un_ddl_etendu_")
  {
    // The integral starts from 0 and carries its own name next to the extended ddl it sums.
    grandeur.reset(new Grandeur_Ddl_etendu(Ddl_etendu(Ddl_enum_etendu(nom_grandeur), 0.), nom_integrale));
  }
  else if (genre == "une_fonction_nD_")
  {
    KV_VERIF(lesFonctionsnD != nullptr, "\n *** erreur, pas de fonctions nD disponibles pour l'integrale "
                                            << nom_integrale << lieu);
    Fonction_nD* f = lesFonctionsnD->Trouve(nom_grandeur);
    grandeur.reset(new Grandeur_Vecteur_Nommer(nom_grandeur, f->NbComposante(), f));
  }
  else
    return;  // another kind of quantity: nothing to integrate

  // The family prefix keeps the two families apart: the same nom_integrale gives one identifier
  // over volume and another over volume and time. The identifier is registered once, and later
  // elements using that name find it.
  const std::string nom_id = NomTypeQuelconque(base) + "_" + nom_integrale + "_";
  if (!TypeQuelconque_enum_etendu::VerifExistence(nom_id))
    TypeQuelconque_enum_etendu::Ajout_un_TypeQuelconque_enum_etendu(base, nom_id,
                                                                    grandeur->Type_grandeurAssocie());
  const TypeQuelconque_enum_etendu id = TypeQuelconque_enum_etendu::RecupTypeQuelconque_enum_etendu(nom_id);
  const TypeQuelconque tq(id, EPS11, *grandeur);
  // The real is truncated towards zero: 3.7 gives 3.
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
  // Declaring the same integral again adds no entry and only replaces the index, including the -1
  // left by a restart record that had to rebuild the integral.
  for (int p = 1; p <= ids.Taille(); ++p)
    if (ids(p) == id)
    {
      (*index.get())(p) = numero;  // the quantity already held stays
      return;
    }
  // Taken before any resize, so the four tables receive the entry at the same position: with two
  // integrals held, each grows to 3.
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
