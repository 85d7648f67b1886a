// Pilot functions of the contact: the functions of the contact elements and the function
// of the manager's comment level, found by name; the manager's argument containers and its
// evaluation.

#include <iostream>
#include <string>

#include "contact/LesContacts.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "quantities/TypeQuelconque.h"

namespace
{
// Null means that no parameters can be read, either because no ParaGlob object is set or because
// it gives no active control parameters. Callers test the result before using it.
const ParaAlgoControle* Parametres_fct()
{
  return ParaGlob::param != nullptr ? ParaGlob::param->ParaAlgoControleActifs() : nullptr;
}

// The function registered as nom ("_": none); an unknown name stops after the phrase.
Fonction_nD* Fonction_nommee(LesFonctions_nD* registre, const std::string& nom, const char* phrase)
{
  // An empty name counts as no function too. This test comes before the one on the registry, so a
  // null registry is accepted as long as no function is asked for.
  if (nom.empty() || nom == "_")
    return nullptr;
  // A real name with a null registry ends the run just as an unknown name does. The search at the
  // end relies on Sortie not coming back.
  if (registre == nullptr || !registre->Existe(nom))
  {
    std::cout << "\n" << phrase << nom << " ne correspond pas a une fonction nD existante !! ";
    Sortie(1);
  }
  return registre->Trouve(nom);
}

const char* const phrase_niveau = " *** erreur dans la definition de la fonction nD de pilotage du  "
                                  " niveau de commentaire en contact, le nom : ";
}  // namespace

void LesContacts::Creation_Fct_nD_contact()
{
  // Assigning a default-built set first means no function of an earlier call stays in place when
  // the parameters are absent and the method returns early.
  fonctions_pilotage = ElContact::Fct_nD_contact();
  const ParaAlgoControle* pa = Parametres_fct();
  if (pa == nullptr)
    return;
  ElContact::Fct_nD_contact& f = fonctions_pilotage;
  LesFonctions_nD* r = registre_fct_nD;
  // Each pilot is looked up by the name held in the parameters and stays null when that name is
  // empty or "_". The phrase passed along identifies the faulty pilot if the name is unknown.
  f.fct_nD_penalisationPenetration =
    Fonction_nommee(r, pa->Fct_nD_penalisationPenetration(),
                    " *** erreur dans la definition de la fonction nD de pilotage de la penalisation normale "
                    " le nom : ");
  f.fct_nD_penetration_contact_maxi = Fonction_nommee(r, pa->Fct_nD_penetration_contact_maxi(),
                                                      " *** erreur dans la definition de la fonction nD de pilotage de la  "
                                                      " penetration maxi, le nom : ");
  f.fct_nD_penetration_borne_regularisation =
    Fonction_nommee(r, pa->Fct_nD_penetration_borne_regularisation(),
                    " *** erreur dans la definition de la fonction nD de pilotage de la "
                    " borne de regularisation, le nom : ");
  f.fct_nD_force_contact_noeud_maxi = Fonction_nommee(r, pa->Fct_nD_force_contact_noeud_maxi(),
                                                      " *** erreur dans la definition de la fonction nD de pilotage de la "
                                                      " force de contact normale, le nom : ");
  f.fct_nD_penalisationTangentielle =
    Fonction_nommee(r, pa->Fct_nD_penalisationTangentielle(),
                    " *** erreur dans la definition de la fonction nD de pilotage de la penalisation tangentielle "
                    " le nom : ");
  f.fct_nD_tangentielle_contact_maxi = Fonction_nommee(r, pa->Fct_nD_tangentielle_contact_maxi(),
                                                       " *** erreur dans la definition de la fonction nD de pilotage du "
                                                       " deplacement tangentiel maxi, le nom : ");
  f.fct_nD_tangentielle_borne_regularisation =
    Fonction_nommee(r, pa->Fct_nD_tangentielle_borne_regularisation(),
                    " *** erreur dans la definition de la fonction nD de pilotage de la  "
                    " borne de regularisation tangentielle, le nom : ");
  f.fct_nD_force_tangentielle_noeud_maxi =
    Fonction_nommee(r, pa->Fct_nD_force_tangentielle_noeud_maxi(),
                    " *** erreur dans la definition de la fonction nD de pilotage de la  "
                    " force tangentielle maxi, le nom : ");
  f.fct_niveau_commentaire = Fonction_nommee(r, pa->Fct_niveau_commentaire_contact(), phrase_niveau);
  // Called last, once the nine function pointers are set. It is not reached when there are no
  // active parameters.
  f.Init_conteneur_statique();
}

// May be called again: the function is looked up anew, the containers of the previous one are
// released, and new ones are built only if a function is named. It has to run before
// Permet_affichage, which reads both the pointer and the containers.
void LesContacts::Init_fct_niveau_commentaire()
{
  const ParaAlgoControle* pa = Parametres_fct();
  fonction_niveau_commentaire =
    pa == nullptr ? nullptr : Fonction_nommee(registre_fct_nD, pa->Fct_niveau_commentaire_LesContact(), phrase_niveau);
  // the quantities of the containers are released here, and at the end of the program
  struct Liberation
  {
    static void Libere()
    {
      // The quantities are deleted through this table alone; the const table is merely emptied.
      for (int i = 1; i <= tqi_fct_nD_niveau_commentaire.Taille(); ++i) delete tqi_fct_nD_niveau_commentaire(i);
      // Emptying the table is what lets Libere run several times: the next call finds size 0 and
      // deletes nothing twice.
      tqi_fct_nD_niveau_commentaire.Change_taille(0);
      tqi_const_fct_nD_niveau_commentaire.Change_taille(0);
      t_num_ordre_fct_nD_niveau_commentaire.Change_taille(0);
    }
    ~Liberation() { Libere(); }
  };
  // Built on the first call only, so its destructor frees at program exit whatever the last call
  // left in the containers.
  static Liberation liberation;
  // The static above does nothing on later calls, hence this explicit release before the tables
  // are filled for the new function.
  Liberation::Libere();
  if (fonction_niveau_commentaire != nullptr)
    Definition_conteneurs_fctnD_TypeQuelconque(fonction_niveau_commentaire, tqi_fct_nD_niveau_commentaire,
                                               tqi_const_fct_nD_niveau_commentaire,
                                               t_num_ordre_fct_nD_niveau_commentaire);
}

void LesContacts::Definition_conteneurs_fctnD_TypeQuelconque(Fonction_nD* f, Tableau<TypeQuelconque*>& tqi,
                                                             Tableau<const TypeQuelconque*>& tqi_const,
                                                             Tableau<int>& t_num_ordre)
{
  // the arguments an element would give; the manager fills only NUM_ELEMENT and NUM_NOEUD
  ElContact::Fct_nD_contact::Definition_conteneurs_static_TypeQuelconque(f, tqi, tqi_const, t_num_ordre);
}

// Looks for the level in three places, in this order: the pilot function, the manager's own
// parameter, the general print level. The list li supplies the current values of the function's
// arguments and may be null.
int LesContacts::Permet_affichage(const List_io<TypeQuelconque>* li) const
{
  if (fonction_niveau_commentaire != nullptr)
  {
    Fonction_nD* f = fonction_niveau_commentaire;
    // Arguments of extended degree of freedom type are refused, because the manager has no node or
    // element values to give them here.
    if (!f->Li_enu_etendu_scalaire().empty())
    {
      std::cout << "\n *** erreur : LesContacts::Valeur_fct_nD_LesContacts "
                << " la fonction nD associe a l'affichage pour LesContacts ne doit pas "
                << " inclure des Ddl_enum_etendu !! changer la fonction ";
      Sortie(1);
    }
    // the integer value of the last quantity of li with the same identifier, else 0
    auto valeur = [li](EnumTypeQuelconque e) {
      // The loop runs on after a match, so the last one wins: a list holding the same identifier
      // with 12 and then 15 gives 15. A null list gives 0.
      int v = 0;
      if (li != nullptr)
        for (const TypeQuelconque& q : *li)
          if (q.EnuTypeQuelconque().EnumTQ() == e)
            v = static_cast<int>(q.Const_Grandeur_pointee()->GrandeurNumOrdre(1));
      return v;
    };
    for (TypeQuelconque& q : f->Li_equi_Quel_evolue())
    {
      // The arguments keep their values between calls, so each is reset and then given its current
      // value, 0 when li does not hold it.
      q.Grandeur_pointee()->InitParDefaut();
      q.Grandeur_pointee()->Change_GrandeurNumOrdre(1, valeur(q.EnuTypeQuelconque().EnumTQ()));
    }
    // The same filling for the manager's own containers, which are passed to the evaluation beside
    // the function's list.
    for (int i = 1; i <= tqi_fct_nD_niveau_commentaire.Taille(); ++i)
    {
      TypeQuelconque* q = tqi_fct_nD_niveau_commentaire(i);
      q->Grandeur_pointee()->InitParDefaut();
      q->Grandeur_pointee()->Change_GrandeurNumOrdre(1, valeur(q->EnuTypeQuelconque().EnumTQ()));
    }
    Tableau<double> val;
    const Tableau<double>* r =
      f->Valeur_FnD_Evoluee(&val, &f->Li_enu_etendu_scalaire(), &f->Li_equi_Quel_evolue(),
                            &tqi_const_fct_nD_niveau_commentaire, &t_num_ordre_fct_nD_niveau_commentaire);
    if (r->Taille() != 1)
    {
      // the level of this very function cannot be had: no extra line
      std::cout << "\nErreur : la fonction nD " << f->NomFonction()
                << " doit calculer un scalaire or le tableau de retour est de taille " << r->Taille()
                << " ce n'est pas normal !\n"
                << std::flush;
      Sortie(1);
    }
    // The cast cuts towards zero: a computed 2.9 gives level 2. This value is returned even when
    // it is 0, without a look at the parameter.
    return static_cast<int>((*r)(1));
  }
  const ParaAlgoControle* pa = Parametres_fct();
  // A parameter of 0 stands for no own level and hands over to the general one; a negative value
  // is returned as it is.
  if (pa != nullptr && pa->Niveau_commentaire_LesContact() != 0)
    return pa->Niveau_commentaire_LesContact();
  return ParaGlob::NiveauImpression();
}
