// Common part of the initialisation and update of every algorithm: the problem types the
// calculation can drive, the containers follow the meshes, the functions named in the
// parameters are looked up and checked, the nodes get the force containers, and the energy
// accumulators take the global quantities.
#include <string>

#include "algorithms/Algori.h"
#include "elements/Element.h"
#include "enums/EnumElemTypeProblem.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "mesh/LesMaillages.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "user_variables/VariablesExporter.h"

namespace
{
const char* const kEntete = "\n *** erreur parametre algorithme: la fonction nD ";
const char* const kArguments = " utilise des variables autres que globales, ce n'est pas possible ! ";
const char* const kUneValeur = " ne retourne pas un scalaire unique !! a priori ce n'est pas correct ";

// The real held by a global quantity; one that is not a real stops the run.
double ValeurGlobale(Enum_GrandeurGlobale g)
{
  TypeQuelconque* q = ParaGlob::param->Mise_a_jour_grandeur_consultable(g);
  KV_VERIF(q != nullptr, "\n *** erreur la grandeur globale " << Nom_GrandeurGlobale(g) << " n'existe pas ");
  auto* v = dynamic_cast<Grandeur_scalaire_double*>(q->Grandeur_pointee());
  KV_VERIF(v != nullptr, "\n *** erreur la grandeur " << Nom_GrandeurGlobale(g) << " n'est pas un reel ");
  return *v->ConteneurDouble();
}
}  // namespace

void Algori::Verif_types_de_problemes(const LesMaillages& lesMail) const
{
  if (typeCalcul == informations || typeCalcul == utilitaires)
    return;
  for (int i = 1; i <= lesMail.NbMaillage(); ++i)
    for (int j = 1; j <= lesMail.Nombre_element(i); ++j)
      if (lesMail.Element_LesMaille_const(i, j).Id_TypeProblem() == THERMIQUE)
        Arret_non_mecanique();
}

void Algori::Arret_non_mecanique()
{
  KV_ARRET("\n *** cas non operationnel: pour l'instant MiseAjourAlgo "
           << " n'est prevu que pour de la meca ... "
           << "\n AlgoriNonDyna::MiseAJourAlgo(...)");
}

void Algori::MiseAJourAlgoMere(ParaGlob*, LesMaillages* lesMail, LesReferences* lesRef, LesCourbes1D*,
                               LesFonctions_nD* lesFonctionsnD, VariablesExporter* varExpor, LesLoisDeComp*,
                               DiversStockage* divStock, Charge*, LesCondLim*, LesContacts*, Resultats*)
{
  // containers of the user variables, with the global vectors this algorithm can place at
  // nodes (done once per store)
  if (varExpor != nullptr && lesRef != nullptr)
    varExpor->InitialisationConteneursQuelconques(*lesMail, liste_vecteurs_globaux, *lesRef);

  if (vol_total2D_avec_plan_ref.Taille() != lesMail->NbMaillage()) Volumes_par_maillage(*lesMail);

  // A function of the parameters: only global variables, exactly one value. milieu and
  // milieu_valeur are the texts naming its use in the two messages.
  auto fonction = [&](const std::string& nom, const char* milieu, const char* milieu_valeur,
                      const std::string& lieu = std::string()) {
    // a function named in the parameters is sought once every section is read
    if (!lieu.empty() && !lesFonctionsnD->Existe(nom))
    {
      Arret_du_comptage_CPU();
      KV_ARRET("\n erreur : la fonction nD " << nom << milieu << "n'existe pas, " << lieu);
    }
    Fonction_nD* f = lesFonctionsnD->Trouve(nom);
    if (f->NbVariable_locale() != 0)
    {
      Arret_du_comptage_CPU();
      KV_ARRET(kEntete << nom << milieu << kArguments);
    }
    if (f->Valeur_pour_variables_globales()->Taille() != 1)
    {
      Arret_du_comptage_CPU();
      KV_ARRET(kEntete << nom << milieu_valeur << kUneValeur);
    }
    return f;
  };

  if (!nom_fct_nD_modulation_precision.empty())
  {
    const char* m = " de modulation de la precision d'equilibre globale ";
    fct_nD_modulation_precision = fonction(nom_fct_nD_modulation_precision, m, m, lieu_fct_nD_modulation_precision);
  }
  const Deux_String norme = pa.Norme();
  if (norme.nom1 == "fonction_nD:")
    fct_nD_norme = fonction(norme.nom2, " de definition de la norme de convergence  d'equilibre globale  ",
                            " de definition de la norme de convergence  d'equilibre globale ");
  if (!nom_fct_nD_inter_nb_entre_relax.empty())
  {
    const char* m = " qui permet de cacluler la valeur du parametre inter_nb_entre_relax ";
    fct_nD_inter_nb_entre_relax = fonction(nom_fct_nD_inter_nb_entre_relax, m, m, lieu_fct_nD_inter_nb_entre_relax);
  }

  if (divStock != nullptr) lesMail->Mise_a_jour_repere_anisotropie(divStock, lesFonctionsnD);

  // nodal internal and external forces at t (a node that has them keeps them)
  const Grandeur_coordonnee zero{Coordonnee(ParaGlob::Dimension())};
  for (EnumTypeQuelconque e : {FORCE_GENE_INT_t, FORCE_GENE_EXT_t})
  {
    TypeQuelconque q(e, X1, zero);
    lesMail->AjoutConteneurAuNoeud(q);
  }

  energTotal.ChangeEnergieElastique(ValeurGlobale(energie_elastique));
  energTotal.ChangeDissipationPlastique(ValeurGlobale(energie_plastique));
  energTotal.ChangeDissipationVisqueuse(ValeurGlobale(energie_visqueuse));
  energPenalisation = ValeurGlobale(energie_penalisation);
  energFrottement.ChangeEnergieElastique(ValeurGlobale(energie_frot_elast));
  energFrottement.ChangeDissipationPlastique(ValeurGlobale(energie_frot_plast));
  energFrottement.ChangeDissipationVisqueuse(ValeurGlobale(energie_frot_visq));
}
