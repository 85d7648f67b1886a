// Consultable global quantities of ParaGlob: registries by identifier and by name.

#include "frame/ParaGlob.h"

#include <iostream>

#include "frame/Sortie.h"
#include "frame/VariablesTemps.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace {

// Same kind of value: kind, structure and class code.
bool MemeSorteDeValeur(const TypeQuelconque& a, const TypeQuelconque& b)
{
  const TypeQuelconque::Grandeur* ga = a.Const_Grandeur_pointee();
  const TypeQuelconque::Grandeur* gb = b.Const_Grandeur_pointee();
  // Two missing values count as the same kind; a missing one against a present one does not.
  if (ga == nullptr || gb == nullptr)
    return ga == gb;
  // Only the kinds are compared, never the values, so registering a scalar of 3.0 over a scalar of
  // 0.0 is accepted.
  return ga->Type_grandeurAssocie() == gb->Type_grandeurAssocie() &&
         ga->Type_structure_grandeurAssocie() == gb->Type_structure_grandeurAssocie() &&
         ga->Type_enumGrandeurParticuliere() == gb->Type_enumGrandeurParticuliere();
}

// Callers use their iterator or value right after this call, without an else branch. They depend
// on Sortie throwing: if control came back, they would dereference end() or a null value.
void Absent_pour_modification(const std::string& nom)
{
  std::cout << "\n *** erreur en acces à la grandeur " << nom
            << " pour modification, or la grandeur n'existe pas " << std::endl;
  Sortie(1);
}

void Absent_pour_suppression(const std::string& nom)
{
  std::cout << "\n *** erreur , la grandeur " << nom << " n'existe pas, on ne peut pas la supprimer ";
  if (ParaGlob::NiveauImpression() > 5)
    std::cout << "\n ParaGlob::Suppression_place_grandeur_consultable(..";
  Sortie(1);
}

void Deja_la(const std::string& nom)
{
  std::cout << "\n *** erreur , la grandeur " << nom << " existe deja mais avec une place differente ";
  if (ParaGlob::NiveauImpression() > 5)
    std::cout << "\n ParaGlob::Ajout_grandeur_consultable(..";
  Sortie(1);
}

}  // namespace

// The address kept in pt_temps_courant must come from the copy held by the registry, since the
// local tq disappears when this method returns.
void ParaGlob::Enregistre_temps_courant()
{
  const Grandeur_scalaire_double zero(0.);
  const TypeQuelconque tq(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, zero);
  Ajout_grandeur_consultable(const_cast<TypeQuelconque*>(&tq), temps_courant);
  // The preceding call guarantees the entry; without it, operator[] would insert a null pointer
  // that the next line dereferences.
  TypeQuelconque* enregistre = listegrandeurs[temps_courant].get();
  pt_temps_courant = static_cast<Grandeur_scalaire_double*>(enregistre->Grandeur_pointee())->ConteneurDouble();
}

void ParaGlob::Detruit_grandeurs()
{
  // Clearing the containers destroys the copies, so every pointer handed out earlier dangles from
  // here on, including those to removed quantities.
  listegrandeurs.clear();
  listegrandeurs_par_string.clear();
  grandeurs_retirees.clear();
}

// The void pointer is cast without a check: q must be non-null and really designate a
// TypeQuelconque. The caller keeps its own object, as the registry stores a copy.
void ParaGlob::Ajout_grandeur_consultable(void* q, Enum_GrandeurGlobale g)
{
  const TypeQuelconque& nouvelle = *static_cast<const TypeQuelconque*>(q);
  const auto il = listegrandeurs.find(g);
  if (il == listegrandeurs.end())
  {
    listegrandeurs[g].reset(new TypeQuelconque(nouvelle));
    return;
  }
  // On a repeated registration under an identifier, the new quantity must also carry the generic
  // global type; the registry by name has no such condition.
  const TypeQuelconque_enum_etendu generique(GENERIQUE_UNE_GRANDEUR_GLOBALE, "-");
  // When the kinds agree nothing is written: the first copy keeps its address and its current
  // value, and the new value is ignored.
  if (!MemeSorteDeValeur(*il->second, nouvelle) || nouvelle.EnuTypeQuelconque() != generique)
    Deja_la(Nom_GrandeurGlobale(g));
}

void ParaGlob::Ajout_grandeur_consultable(void* q, const std::string& nom)
{
  const TypeQuelconque& nouvelle = *static_cast<const TypeQuelconque*>(q);
  const auto il = listegrandeurs_par_string.find(nom);
  if (il == listegrandeurs_par_string.end())
  {
    listegrandeurs_par_string[nom].reset(new TypeQuelconque(nouvelle));
    return;
  }
  if (!MemeSorteDeValeur(*il->second, nouvelle))
    Deja_la(nom);
}

const TypeQuelconque* ParaGlob::GrandeurGlobal(Enum_GrandeurGlobale g) const
{
  const auto il = listegrandeurs.find(g);
  return il == listegrandeurs.end() ? nullptr : il->second.get();
}

const TypeQuelconque* ParaGlob::GrandeurGlobal(const std::string& nom)
{
  // compare accepts names shorter than three characters: "VR" or an empty name simply differs from
  // the prefix and goes to the ordinary search.
  if (nom.compare(0, 3, "VR_") == 0)
    return GrandeurGlobal_relaie(nom);
  const auto il = listegrandeurs_par_string.find(nom);
  return il == listegrandeurs_par_string.end() ? nullptr : il->second.get();
}

// A relay's value holds the name of another registered quantity and an index into it. Each call
// copies that component into the relay's own double, so a pointer obtained earlier shows the value
// of the last refresh, not the present one.
const TypeQuelconque* ParaGlob::GrandeurGlobal_relaie(const std::string& nom)
{
  const auto il = listegrandeurs_par_string.find(nom);
  if (il == listegrandeurs_par_string.end())
    return nullptr;
  TypeQuelconque& relais = *il->second;
  TypeQuelconque::Grandeur* valeur = relais.Grandeur_pointee();
  if (valeur == nullptr)
    return nullptr;
  const std::string* nom_ref = valeur->Nom_ref();
  if (nom_ref == nullptr)
    return nullptr;
  // The source is searched directly in the map, not through GrandeurGlobal, so a source that is
  // itself a relay is read with its last stored value.
  const auto iref = listegrandeurs_par_string.find(*nom_ref);
  if (iref == listegrandeurs_par_string.end())
    return nullptr;
  // only a relay's value carries an index; another named value keeps its own number
  Grandeur_Double_Nommer_indicer* indicee = dynamic_cast<Grandeur_Double_Nommer_indicer*>(valeur);
  if (indicee == nullptr)
    return nullptr;
  *indicee->ConteneurDouble() = iref->second->GrandeurNumOrdre(indicee->Indice_const());
  // The relay itself is returned, not its source, so the caller reads a single double.
  return &relais;
}

TypeQuelconque* ParaGlob::Mise_a_jour_grandeur_consultable(Enum_GrandeurGlobale g)
{
  const auto il = listegrandeurs.find(g);
  if (il == listegrandeurs.end())
    Absent_pour_modification(Nom_GrandeurGlobale(g));
  // Reached only when the key was found, because the error exit above throws.
  return il->second.get();
}

TypeQuelconque* ParaGlob::Mise_a_jour_grandeur_consultable(const std::string& nom)
{
  const auto il = listegrandeurs_par_string.find(nom);
  if (il == listegrandeurs_par_string.end())
    Absent_pour_modification(nom);
  return il->second.get();
}

namespace {

// The double of a scalar-double value; another kind of value is refused as absent.
double* Double_de(TypeQuelconque& tq, const std::string& nom)
{
  // The class code is checked before the static_cast below, which does no check of its own; a
  // missing value takes the same error exit as a wrong kind.
  TypeQuelconque::Grandeur* g = tq.Grandeur_pointee();
  if (g == nullptr || g->Type_enumGrandeurParticuliere() != PARTICULIER_SCALAIRE_DOUBLE)
    Absent_pour_modification(nom);
  return static_cast<Grandeur_scalaire_double*>(g)->ConteneurDouble();
}

}  // namespace

void ParaGlob::Mise_a_jour_grandeur_consultable_Scalaire_double(Enum_GrandeurGlobale g, const double& x)
{
  // the name is made only for the message: the energies are published at every step
  TypeQuelconque& tq = *Mise_a_jour_grandeur_consultable(g);
  // Same check as in Double_de, which is not used here because it needs the name as a string on
  // every call.
  TypeQuelconque::Grandeur* v = tq.Grandeur_pointee();
  if (v == nullptr || v->Type_enumGrandeurParticuliere() != PARTICULIER_SCALAIRE_DOUBLE)
    Absent_pour_modification(Nom_GrandeurGlobale(g));
  *static_cast<Grandeur_scalaire_double*>(v)->ConteneurDouble() = x;
}

void ParaGlob::Mise_a_jour_grandeur_consultable_Scalaire_double(const std::string& nom, const double& x)
{
  *Double_de(*Mise_a_jour_grandeur_consultable(nom), nom) = x;
}

void ParaGlob::Suppression_grandeur_consultable(Enum_GrandeurGlobale g)
{
  auto il = listegrandeurs.find(g);
  if (il == listegrandeurs.end())
    Absent_pour_suppression(Nom_GrandeurGlobale(g));
  // earlier pointers to the copy stay valid until the end of the instance
  grandeurs_retirees.push_back(std::move(il->second));
  // The move above left a null pointer in the entry. It must be erased, otherwise a later search
  // would find the key and return null as if it were registered.
  listegrandeurs.erase(il);
  // The removed copy stays alive but is no longer the published time; with the pointer at null,
  // Mise_a_jour_TEMPS_COURANT leaves it at its last value.
  if (g == temps_courant)
    pt_temps_courant = nullptr;
}

void ParaGlob::Suppression_grandeur_consultable(const std::string& nom)
{
  auto il = listegrandeurs_par_string.find(nom);
  if (il == listegrandeurs_par_string.end())
    Absent_pour_suppression(nom);
  // Moving the unique_ptr transfers ownership without moving the quantity, so its address does not
  // change.
  grandeurs_retirees.push_back(std::move(il->second));
  listegrandeurs_par_string.erase(il);
}

std::ostream& ParaGlob::Affiche_GrandeurGlobal(std::ostream& sort) const
{
  sort << "\n --- liste des grandeurs consultables de partout --- ";
  if (!listegrandeurs.empty())
  {
    sort << "\n  === les enumeres : === \n ";
    // The map gives the identifiers in the order of their enum values; the names below come in
    // string order, whatever the order of registration.
    for (const auto& e : listegrandeurs)
      sort << Nom_GrandeurGlobale(e.first) << "\n ";
  }
  if (!listegrandeurs_par_string.empty())
  {
    sort << "\n === les grandeurs typees par une chaine de caracteres : ===\n ";
    for (const auto& e : listegrandeurs_par_string)
      sort << e.first << "\n ";
  }
  sort << std::endl;
  return sort;
}

void ParaGlob::Recup_list_GrandeurGlobal(std::list<std::string>& liste) const
{
  liste.clear();
  for (const auto& e : listegrandeurs)
    liste.push_back(Nom_GrandeurGlobale(e.first));
  for (const auto& e : listegrandeurs_par_string)
    liste.push_back(e.first);
}

void ParaGlob::Mise_a_jour_TEMPS_COURANT()
{
  // Either pointer may be null: the first after temps_courant is removed, the second before time
  // variables exist. The update is then skipped silently. Writing through the kept address avoids
  // a map search.
  if (pt_temps_courant != nullptr && tempo != nullptr)
    *pt_temps_courant = tempo->TempsCourant();
}
