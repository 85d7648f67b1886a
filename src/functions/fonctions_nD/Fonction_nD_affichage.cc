// Display, transfer between objects and restart record of the base.

#include <algorithm>
#include <iostream>
#include <vector>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "functions/fonctions_nD/Fonction_nD.h"

// Builds the display in two stages: level 1 gives the kind, name, local arguments, number of
// returned values and dependences, and level 2 or more adds the global and typed tables. A level
// below 1 prints nothing. The number of returned values comes from the virtual NbComposante, so
// the derived kind supplies it.
void Fonction_nD::Affiche_interne(int niveau) const
{
  if (niveau < 1)
    return;
  const int L = nom_variables.Taille();
  std::cout << "\n type_de_fonction: " << Nom_Fonction_nD(typeFonction) << "  nom_ref= " << nom_ref
            << "\n les_variables_lues: (nb total avec redondance= " << L << ") ";
  // Works on a copy because the order of nom_variables is the order in which argument values are
  // supplied; sorting the member would break that match.
  std::vector<std::string> noms;
  for (int i = 1; i <= L; ++i)
    noms.push_back(nom_variables(i));
  std::sort(noms.begin(), noms.end());
  // std::unique drops adjacent duplicates, hence the sort just before. Arguments b, a, b print as
  // "a b" while the count above them still says 3.
  noms.erase(std::unique(noms.begin(), noms.end()), noms.end());
  for (const std::string& n : noms)
    std::cout << n << " ";
  if (niveau > 1)
  {
    if (enu_variables_globale.Taille() > 0)
    {
      std::cout << "\n enumeres_globaux: (nb total avec redondance= " << enu_variables_globale.Taille() << ") ";
      // An entry is printed when its first position in the table is its own index, so a repeated
      // one would appear once although the count includes it.
      for (int i = 1; i <= enu_variables_globale.Taille(); ++i)
        if (enu_variables_globale.Contient(enu_variables_globale(i)) == i)
          std::cout << " " << Nom_GrandeurGlobale(enu_variables_globale(i));
    }
    if (nom_variables_globales.Taille() > 0)
    {
      std::cout << "\n noms_variables_globales: (nb total avec redondance= " << nom_variables_globales.Taille() << ") ";
      for (int i = 1; i <= nom_variables_globales.Taille(); ++i)
        if (nom_variables_globales.Contient(nom_variables_globales(i)) == i)
          std::cout << " " << nom_variables_globales(i);
    }
    const int nb_ddl = tab_enu_etendu.Taille();
    if (nb_ddl > 0)
    {
      std::cout << "\n enum_etendu_locaux equivalent : (nb total avec redondance= " << nb_ddl << ") ";
      for (int i = 1; i <= nb_ddl; ++i)
      {
        // A repeated extended DOF is skipped when it shares the scalar rank or family index of its
        // first occurrence. One with a different index is printed again, since its value is taken
        // from another place.
        const int premier = tab_enu_etendu.Contient(tab_enu_etendu(i));
        if (premier != i && posi_ddl_enum(premier) == posi_ddl_enum(i))
          continue;
        std::cout << " " << tab_enu_etendu(i).Nom_plein();
        // type_des_variables is indexed by argument, not by extended DOF, so num_var_ddl converts
        // first. With a plain argument followed by a scalar one, DOF 1 gives argument 2, whose
        // type 1 falls to the default branch.
        switch (type_des_variables(num_var_ddl(i)))
        {
          case 2:
            std::cout << " type coordonnees: valeur actuelle= " << 0;
            break;
          case 3:
            std::cout << " type tenseur: valeur actuelle= " << 0;
            break;
          default:
            std::cout << " type scalaire: valeur actuelle= " << 0;
        }
      }
      std::cout << "\n il y a: " << bilan_var_evolue(1) << " scalaire(s) " << bilan_var_evolue(2) << " coordonnee(s) "
                << bilan_var_evolue(3) << " composante(s) de tenseur " << std::endl;
    }
    if (tab_enu_quelconque.Taille() > 0)
    {
      std::cout << "\n enum_quelconque (equivalent aux variables non globales):_taille " << tab_enu_quelconque.Taille()
                << "\n liste: ";
      for (int i = 1; i <= tab_enu_quelconque.Taille(); ++i)
        std::cout << NomTypeQuelconque(tab_enu_quelconque(i)) << ", ";
    }
  }
  std::cout << "\n il y a " << NbComposante() << " valeur(s) en retour de la fonction ";
  // The position flags are compared with 0 rather than tested as positive, because -1 means a
  // dependence on the position alone.
  if (depend_temps || depend_M != 0 || depend_Mt != 0 || depend_M0 != 0)
  {
    std::cout << "\n ";
    if (depend_temps)
      std::cout << " la fonction depend du temps,  ";
    if (depend_M != 0 || depend_Mt != 0 || depend_M0 != 0)
      std::cout << " la fonction depend du point M : ";
    if (depend_M != 0)
      std::cout << " courant, ";
    if (depend_Mt != 0)
      std::cout << " a t, ";
    if (depend_M0 != 0)
      std::cout << " a 0, ";
  }
}

// Lists the variables in table order with their repetitions, unlike Affiche_interne, which sorts
// the local names and removes duplicates.
void Fonction_nD::Affichage_variables() const
{
  if (permet_affichage < 6)
    return;
  std::cout << "\n ---- Fonction_nD " << nom_ref << "  \n arguments_specifiques= " << nom_variables
            << "  \n variables_globales_en_enumere= " << "taille " << enu_variables_globale.Taille() << "  ";
  for (int i = 1; i <= enu_variables_globale.Taille(); ++i)
    std::cout << Nom_GrandeurGlobale(enu_variables_globale(i)) << " ";
  std::cout << "  \n variables_globales_en_string= " << "taille " << nom_variables_globales.Taille() << "  ";
  for (int i = 1; i <= nom_variables_globales.Taille(); ++i)
    std::cout << nom_variables_globales(i) << " ";
}

Fonction_nD& Fonction_nD::Transfert_info(const Fonction_nD& elt)
{
  typeFonction = elt.typeFonction;
  nom_ref = elt.nom_ref;
  nom_variables = elt.nom_variables;
  enu_variables_globale = elt.enu_variables_globale;
  nom_variables_globales = elt.nom_variables_globales;
  tab_di = elt.tab_di;
  tab_para = elt.tab_para;
  val_glob = elt.val_glob;
  depend_M = elt.depend_M;
  depend_Mt = elt.depend_Mt;
  depend_M0 = elt.depend_M0;
  depend_temps = elt.depend_temps;
  // The rebuild comes after nom_variables is copied, since the derived tables are computed from
  // it. it_coor and it_tens hold iterators into li_equi_Quel_evolue; copied from elt, they would
  // point into the list of the other object.
  Construction_index_conteneurs_evoluees();
  return *this;
}

// Lect_base_info reads this text back word by word, without checking the labels. The order of the
// items and the number of blank-separated words in each label must therefore change in both
// methods together. The kind and nom_ref are not part of this record.
void Fonction_nD::Ecrit_base_info(std::ostream& sort, int cas) const
{
  if (cas != 1)
    return;
  sort << " \n arguments= " << nom_variables;
  sort << " \n variables_globales_en_enumere= " << "taille " << enu_variables_globale.Taille() << "  ";
  for (int i = 1; i <= enu_variables_globale.Taille(); ++i)
    sort << Nom_GrandeurGlobale(enu_variables_globale(i)) << " ";
  sort << " \n variables_globales_en_string= " << "taille " << nom_variables_globales.Taille() << "  ";
  for (int i = 1; i <= nom_variables_globales.Taille(); ++i)
    sort << nom_variables_globales(i) << " ";
  sort << "\n enum_etendu_locaux: " << tab_enu_etendu;
  // The label is a single word joined by an underscore, so the reader skips one word before this
  // count, against two before the counts of the global variables.
  sort << "\n enum_quelconque:_taille " << tab_enu_quelconque.Taille() << "\n liste: ";
  for (int i = 1; i <= tab_enu_quelconque.Taille(); ++i)
    sort << NomTypeQuelconque(tab_enu_quelconque(i)) << " ";
  // The underscores in the last two labels keep each of them to one word, as the reader skips
  // exactly one word between two counts.
  sort << "\n bilan_var_evolue_il_y_a: " << bilan_var_evolue(1) << " scalaire(s) " << bilan_var_evolue(2)
       << " coordonnee(s) " << bilan_var_evolue(3) << " composante(s)_de_tenseur " << bilan_var_evolue(4)
       << " grandeur_quelconque ";
  sort << "\n permet_affichage_ " << permet_affichage << " ";
}

namespace {

// A count read from the restart file; a failed read or an impossible value stops.
int LitTaille(std::istream& ent, const char* quoi)
{
  int n = -1;
  ent >> n;
  // The count sizes a table, so it is bounded before use. Testing the stream also catches a
  // failure left by an earlier read, in which case n keeps its initial -1.
  if (!ent || n < 0 || n > 1000000)
  {
    std::cout << "\n erreur en lecture de la taille de " << quoi << " : " << n
              << "\n Fonction_nD::Lect_base_info(..." << std::endl;
    Sortie(1);
  }
  return n;
}

}  // namespace

void Fonction_nD::Lect_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot >> nom_variables;
  tab_di.Change_taille(nom_variables.Taille());
  ent >> mot >> mot;
  int n = LitTaille(ent, "variables_globales_en_enumere");
  enu_variables_globale.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    ent >> mot;
    // Enumerated globals are stored by name and converted back here, so the record does not depend
    // on their numeric values.
    enu_variables_globale(i) = Id_nom_GrandeurGlobale(mot);
  }
  ent >> mot >> mot;
  n = LitTaille(ent, "variables_globales_en_string");
  nom_variables_globales.Change_taille(n);
  for (int i = 1; i <= n; ++i)
    ent >> nom_variables_globales(i);
  ent >> mot >> tab_enu_etendu;
  ent >> mot;
  n = LitTaille(ent, "enum_quelconque");
  ent >> mot;
  tab_enu_quelconque.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    ent >> mot;
    tab_enu_quelconque(i) = Id_nomTypeQuelconque(mot);
  }
  // The four entries must exist before the extractions below write into them.
  bilan_var_evolue.Change_taille(4);
  ent >> mot >> bilan_var_evolue(1) >> mot >> bilan_var_evolue(2) >> mot >> bilan_var_evolue(3) >> mot
      >> bilan_var_evolue(4) >> mot;
  ent >> mot >> permet_affichage;
  // A failed stream stays failed, so this one test covers the extractions above, and it comes
  // before the rebuild so that incomplete tables are not indexed.
  if (!ent)
  {
    std::cout << "\n erreur en lecture des donnees de base de la fonction " << nom_ref
              << "\n Fonction_nD::Lect_base_info(..." << std::endl;
    Sortie(1);
  }
  Construction_index_conteneurs_evoluees();
}

void Fonction_nD::SchemXML_Fonctions_nD(std::ostream&, Enum_IO_XML) const {}
