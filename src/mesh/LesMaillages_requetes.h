#ifndef LESMAILLAGES_REQUETES_H
#define LESMAILLAGES_REQUETES_H

// What the volume integrals and the statistics of the collection share: the name of a
// request and the publication of its value as a global quantity.

#include <string>

#include "blocks/Bloc.h"
#include "blocks/BlocDdlLim.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "quantities/TypeQuelconque.h"

namespace lesmaillages {

// The name of a request (reference name, kind, quantity name) of the prefix: the
// reference name alone when the request names no mesh and the collection holds one
// mesh, else the mesh name, "_" and the reference name; then "_ddl_etendu_" or "_fct_nD_"
// and the quantity name. A request without mesh name while several meshes are held stops
// the run with the case line; an unknown kind too.
inline std::string NomRequete(const std::string& prefixe, const BlocDdlLim<BlocGen_3_0>& requete, int nb_maillages,
                              const char* ligne_cas)
{
  const std::string* nom_mail = requete.NomMaillage();
  KV_VERIF(nom_mail != nullptr || nb_maillages <= 1,
           "\n erreur il manque le nom de maillage alors qu'il y a plusieurs maillages en cours "
               << ligne_cas << "\n LesMaillages::Completer( .... ");
  const std::string& genre = requete.Nom(2);
  KV_VERIF(genre == "un_ddl_etendu_" || genre == "une_fonction_nD_",
           "\n erreur le type de grandeur " << genre
               << " n'est pas connu, on attend un_ddl_etendu_ ou une_fonction_nD_ " << ligne_cas
               << "\n LesMaillages::Completer( .... ");
  std::string nom = prefixe;
  if (nom_mail != nullptr)
    nom += *nom_mail + "_";
  nom += requete.Nom(1);
  nom += (genre == "un_ddl_etendu_") ? "_ddl_etendu_" : "_fct_nD_";
  return nom + requete.Nom(3);
}

// Stores q into entry (current value or value at t) and publishes it under its name: a
// new name gets a copy, a known one of the same kind is kept, another kind stops the run.
inline void RangeEtPublie(ParaGlob& para, TypeQuelconque& entree, const TypeQuelconque& q, const std::string& nom)
{
  entree.ChangeGrandeur(q);
  para.Ajout_grandeur_consultable(const_cast<TypeQuelconque*>(&q), nom);
}

// The global quantity published under the name the value of q carries, for update. A
// missing name or quantity stops the run with the lead-in and the operation's name.
inline TypeQuelconque& GrandeurPubliee(ParaGlob& para, const TypeQuelconque& q, const char* entete,
                                       const char* operation)
{
  const std::string* nom = q.Const_Grandeur_pointee() ? q.Const_Grandeur_pointee()->Nom_ref() : nullptr;
  KV_VERIF(nom != nullptr, entete << " nom_de_ref est nul, on ne peut pas continuer  " << operation);
  KV_VERIF(para.GrandeurGlobal(*nom) != nullptr, entete << " la variable globale  " << *nom
                                                        << ", n'est pas disponible, on ne peut pas continuer  "
                                                        << operation);
  return *para.Mise_a_jour_grandeur_consultable(*nom);
}

}  // namespace lesmaillages

#endif
