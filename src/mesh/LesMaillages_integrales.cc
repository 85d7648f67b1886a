// Volume integrals over element references: declaration of the requests, with the
// elements of each reference told which integral they take part in, and the sum of the
// element contributions, published as global quantities.

#include "mesh/LesMaillages.h"

#include <iostream>
#include <string>

#include "blocks/Bloc.h"
#include "blocks/BlocDdlLim.h"
#include "elements/Element.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Ddl_etendu.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "mesh/LesMaillages_requetes.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/ReferenceNE.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"

namespace {

// The words of one kind of integral.
struct GenreIntegrale
{
  const char* mot_cle;   // keyword of the block sent to the elements
  const char* prefixe;   // prefix of the integral's name
  // Category under which the identifier of the integral is registered.
  EnumTypeQuelconque base;
  // Text added to error messages, to tell which kind of request failed.
  const char* ligne_cas;
};

const GenreIntegrale& GenreInteg(bool et_temps)
{
  static const GenreIntegrale volume{"integrale_sur_volume_", "int_vol_", INTEG_SUR_VOLUME,
                                     " \n cas des données relatives aux integrations sur le volume "};
  static const GenreIntegrale volume_temps{
      "integrale_sur_vol_et_temps_", "int_vol_temps_", INTEG_SUR_VOLUME_ET_TEMPS,
      " \n cas des données relatives aux integrations sur le volume et le temps "};
  return et_temps ? volume_temps : volume;
}

// The typed quantity of an integral named nom: of an extended degree of freedom (ddl not
// null) or of a function's result (f not null).
TypeQuelconque QuantiteIntegrale(EnumTypeQuelconque base, const std::string& nom, const Ddl_enum_etendu* ddl,
                                 Fonction_nD* f)
{
  // Only one source is used: with ddl set, f is not read; with ddl null, f is dereferenced and
  // must be set.
  if (ddl != nullptr)
  {
    const TypeQuelconque_enum_etendu id =
        TypeQuelconque_enum_etendu::Ajout_un_TypeQuelconque_enum_etendu(base, nom, SCALAIRE_DOUBLE);
    return TypeQuelconque(id, EPS11, Grandeur_Ddl_etendu(Ddl_etendu(*ddl, 0.), nom));
  }
  const TypeQuelconque_enum_etendu id =
      TypeQuelconque_enum_etendu::Ajout_un_TypeQuelconque_enum_etendu(base, nom, VECTEUR);
  // The vector gets one component per result of the function: 3 results give a vector of 3.
  return TypeQuelconque(id, EPS11, Grandeur_Vecteur_Nommer(nom, f->NbComposante(), f));
}

}  // namespace

// For each request the name is checked, the reference found, the value and its _t_ twin published,
// then the elements are told. Request i keeps the same rank i in the three tables and in the block
// sent to the elements; Integration() relies on this.
void LesMaillages::Declare_integrales(const Tableau<BlocDdlLim<BlocGen_3_0> >& requetes, bool et_temps,
                                      LesFonctions_nD* lesFonctionsnD)
{
  const GenreIntegrale& genre = GenreInteg(et_temps);
  // Bound once by reference, so the rest of the method is the same code for both kinds.
  Tableau<TypeQuelconque>& courants = et_temps ? integ_vol_t_typeQuel : integ_vol_typeQuel;
  Tableau<TypeQuelconque>& a_t = et_temps ? integ_vol_t_typeQuel_t : integ_vol_typeQuel_t;
  Tableau<const Reference*>& refs = et_temps ? ref_integ_vol_t : ref_integ_vol;
  const int n = requetes.Taille();
  courants.Change_taille(n);
  a_t.Change_taille(n);
  refs.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    const BlocDdlLim<BlocGen_3_0>& requete = requetes(i);
    // Checked before the reference is looked up: with several meshes a reference
    // name alone may well be unknown in the first one.
    const std::string nom = lesmaillages::NomRequete(genre.prefixe, requete, nbMaillageTotal, genre.ligne_cas);
    const Reference& ref = lesRef->Trouve(requete.Nom(1), requete.NomMaillage());
    // The value 2 marks a reference to elements; the cast to ReferenceNE and the element numbers
    // read further down depend on it.
    KV_VERIF(ref.Indic() == 2, "\n erreur la référence " << ref.Nom() << " ne concerne pas des éléments "
                                                          << genre.ligne_cas << "\n LesMaillages::Completer( .... ");
    // Four names and one value, by fixed position: keyword, kind of integrand, its name, name of
    // the integral, then the rank i.
    BlocGen bloc(4, 1);
    bloc.Change_nom(1, genre.mot_cle);
    bloc.Change_nom(2, requete.Nom(2));
    bloc.Change_nom(3, requete.Nom(3));
    bloc.Change_nom(4, nom);
    bloc.Change_val(1, i);

    // Any other word in second place is taken as a request on an nD function.
    if (requete.Nom(2) == "un_ddl_etendu_")
    {
      const Ddl_enum_etendu ddl(requete.Nom(3));
      lesmaillages::RangeEtPublie(*paraGlob, courants(i), QuantiteIntegrale(genre.base, nom, &ddl, nullptr), nom);
      // The twin quantity takes the same rank under its own name: a nom of abc gives abc and
      // abc_t_.
      lesmaillages::RangeEtPublie(*paraGlob, a_t(i), QuantiteIntegrale(genre.base, nom + "_t_", &ddl, nullptr),
                                  nom + "_t_");
    }
    else
    {
      KV_VERIF(lesFonctionsnD != nullptr, "\n erreur aucune fonction nD n'est disponible pour l'integrale "
                                              << nom << genre.ligne_cas << "\n LesMaillages::Completer( .... ");
      Fonction_nD* f = lesFonctionsnD->Trouve(requete.Nom(3));
      lesmaillages::RangeEtPublie(*paraGlob, courants(i), QuantiteIntegrale(genre.base, nom, nullptr, f), nom);
      lesmaillages::RangeEtPublie(*paraGlob, a_t(i), QuantiteIntegrale(genre.base, nom + "_t_", nullptr, f),
                                  nom + "_t_");
    }

    const ReferenceNE& refNE = static_cast<const ReferenceNE&>(ref);
    for (int k = 1; k <= refNE.Taille(); ++k)
    {
      Element& e = Element_LesMaille(ref.Nbmaille(), refNE.Numero(k));
      // A null result means that the element cannot take this integral, and it is treated as an
      // error of the whole declaration.
      if (e.Complete(bloc, lesFonctionsnD) == nullptr)
      {
        std::cout << "\n erreur l'integration de ";
        bloc.Affiche();
        KV_ARRET(" n'est pas adapte a l'element "
                 << "\n element " << e.Geometrie() << e.Interpolation() << "\n LesMaillages::Completer( etc ... "
                 << "\n");
      }
    }
    // Filled last, once the elements have accepted. A non-null entry is what makes Integration()
    // compute this rank, and as only the address is kept, the reference must outlive those calls.
    refs(i) = &ref;
  }
}

// Adds up contributions that the elements already hold; it does not ask them to compute anything.
// The _t_ twins are left as they are.
void LesMaillages::Integration()
{
  for (int genre = 0; genre < 2; ++genre)
  {
    const bool et_temps = (genre == 1);
    Tableau<TypeQuelconque>& courants = et_temps ? integ_vol_t_typeQuel : integ_vol_typeQuel;
    const Tableau<const Reference*>& refs = et_temps ? ref_integ_vol_t : ref_integ_vol;
    for (int i = 1; i <= courants.Taille(); ++i)
    {
      if (refs(i) == nullptr)
        continue;  // read from a restart: kept as read
      TypeQuelconque::Grandeur& valeur = *courants(i).Grandeur_pointee();
      // Without this reset a second call would add to the first result: contributions 2 and 3
      // would give 5, then 10.
      valeur.InitParDefaut();
      const ReferenceNE& ref = static_cast<const ReferenceNE&>(*refs(i));
      for (int k = 1; k <= ref.Taille(); ++k)
      {
        const Element& e = Element_LesMaille_const(ref.Nbmaille(), ref.Numero(k));
        const Tableau<TypeQuelconque>* contributions = et_temps ? e.Integ_vol_t_typeQuel() : e.Integ_vol_typeQuel();
        const Tableau<int>* index = et_temps ? e.Index_Integ_vol_t_typeQuel() : e.Index_Integ_vol_typeQuel();
        // The index and the contributions run in parallel: if the index holds 2 then 5, integral 5
        // is at position 2. A position of 0 means that the element has no such entry.
        const int position = (index != nullptr) ? index->Contient(i) : 0;
        KV_VERIF(position != 0 && contributions != nullptr,
                 "\n *** pb dans l'integration  !! l'element " << e.Num_elt_const() << " du maillage " << ref.Nbmaille()
                     << " n'a pas de contribution a l'integrale " << i << "\n LesMaillages::Integration()");
        valeur += *(*contributions)(position).Const_Grandeur_pointee();
      }
      // The published quantity is assigned after the whole loop, so it never receives a partial
      // sum; an empty reference gives the default value.
      TypeQuelconque& publiee = lesmaillages::GrandeurPubliee(*paraGlob, courants(i), "\n *** pb dans l'integration  !! ",
                                                             "\n LesMaillages::Integration()");
      *publiee.Grandeur_pointee() = valeur;
    }
  }
}
