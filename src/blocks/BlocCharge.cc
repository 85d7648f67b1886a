// Helpers of the load blocks.

#include <cstdlib>
#include <iostream>
#include <sstream>

#include "blocks/BlocCharge.h"
#include "blocks/SaisieGabarit.h"
#include "frame/Util_chaines.h"

namespace bloc_charge
{
// Converts a whole word to a real. strtod leaves fin at the first character it could not use, so
// the word is accepted only when fin has moved and stands on the terminating zero: "2.5" gives
// 2.5, while "2.5mm" stops at the first m and is refused. On refusal x keeps its previous value.
bool Reel_du_mot(const std::string& mot, double& x)
{
  const char* debut = mot.c_str();
  char* fin = nullptr;
  const double v = std::strtod(debut, &fin);
  // The first test catches an empty word or one with no leading number, the second catches
  // trailing characters.
  if (fin == debut || *fin != '\0')
    return false;
  x = v;
  return true;
}

// To be called after an extraction, with quoi naming what was being read. The test sees a failed
// extraction, not the end of the stream alone, so a last word that ends exactly at the end of the
// data passes.
void Verifie_flot(std::istream& ent, const char* quoi)
{
  if (!ent)
  {
    std::cout << "\n *** erreur en lecture d'un bloc de chargement, " << quoi
              << "\n operator >> (istream & ent, BlocCharge<T> & a)" << std::endl;
    Sortie(1);
  }
}
}  // namespace bloc_charge

// ------------------------------------------------------------------------ command template

namespace bloc_charge
{
// Runs the menu until the user leaves it, storing the answers in o, then writes the matching
// keywords to sort. Since o is not reset on entry, values it already holds are written even if the
// user leaves at once.
void Info_commande_options(std::ostream& sort, const std::string& attribut_offert, Options_saisies& o)
{
  using namespace SaisieGabarit;
  // "_" stands for no attribute; choice 8 is then neither displayed nor accepted by the range
  // test, so case 8 always has a real attribute to offer.
  const int nb_max = (attribut_offert != "_") ? 8 : 7;
  while (true)
  {
    try
    {
      std::cout << "\n (0 ou f) (defaut)  (fin)               "
                << "\n (1)  utilisation d'une courbe de charge     "
                << "\n (2)  fonction nD de charge "
                << "\n (3)  echelle  "
                << "\n (4)  temps mini fixe "
                << "\n (5)  temps maxi fixe "
                << "\n (6)  temps mini via une fonction nD "
                << "\n (7)  temps maxi via une fonction nD";
      if (nb_max == 8) std::cout << "\n (8)  attribut: " << attribut_offert << " ";
      std::cout << "\n  ";
      const std::string rep = lect_return_defaut(false, "f");
      const std::string minus = Minuscules(rep);
      if (minus == "f" || minus == "0") break;
      const int num = ChangeEntier(rep);
      if (num < 0 || num > nb_max)
      {
        std::cout << "\n Erreur on attendait un entier entre 0 et " << nb_max << " !!, "
                  << "\n redonnez une bonne valeur"
                  << "\n ou taper f ou 0 pour arreter le programme";
        continue;
      }
      switch (num)
      {
        case 1:
          std::cout << "\n nom de la courbe de charge  ? ";
          if (Lit_nom(o.nom_courbe)) std::cout << " nom lu = " << o.nom_courbe;
          break;
        case 2:
          std::cout << "\n nom de la fonction nD de charge ? ";
          if (Lit_nom(o.nom_f_charge)) std::cout << " nom lu = " << o.nom_f_charge;
          break;
        case 3:
          std::cout << "\n valeur de l'echelle (un reel)  ? ";
          if (Lit_reel(o.echelle)) std::cout << " valeur lue = " << o.echelle;
          break;
        case 4:
          std::cout << "\n valeur du temps mini fixe(un reel)  ? ";
          if (Lit_reel(o.t_min))
          {
            std::cout << " valeur lue = " << o.t_min;
            // The name must be cleared because the output prefers a function name to a fixed time;
            // otherwise the number just typed would be ignored. Cases 6 and 7 need no such reset,
            // for the same reason.
            o.nom_fctnD_t_min.clear();
          }
          break;
        case 5:
          std::cout << "\n valeur du temps maxi fixe(un reel)  ? ";
          if (Lit_reel(o.t_max))
          {
            std::cout << " valeur lue = " << o.t_max;
            o.nom_fctnD_t_max.clear();
          }
          break;
        case 6:
          std::cout << "\n nom fonction nD pour temps mini (un string)  ? ";
          if (Lit_nom(o.nom_fctnD_t_min)) std::cout << " valeur lue = " << o.nom_fctnD_t_min;
          break;
        case 7:
          std::cout << "\n nom fonction nD temps maxi (un string)  ? ";
          if (Lit_nom(o.nom_fctnD_t_max)) std::cout << " valeur lue = " << o.nom_fctnD_t_max;
          break;
        case 8:
        {
          std::cout << "\n ajout de l'attribut " << attribut_offert << "  (rep o ou n (defaut))  ? ";
          const std::string r = lect_return_defaut(false, "n");
          std::cout << " valeur lue =" << r;
          // Any answer other than o puts "_" back, so choosing 8 again can withdraw an attribute
          // accepted earlier.
          o.attribut = (Minuscules(r) == "o") ? attribut_offert : std::string("_");
          break;
        }
        default: break;  // 0 here: a text that is not a number, the menu again
      }
    }
    catch (...)
    {
      // Leaving here ends only the menu loop; the options gathered so far are still written below.
      if (Traite_exception()) break;
      std::cout << "\n Erreur on attendait un des mots cles proposes !!, "
                << "\n redonnez une bonne valeur"
                << "\n ou taper f ou 0 pour sortir ";
    }
  }

  // the scale follows each name it multiplies, as the reader takes it; without a curve or
  // a function it would multiply nothing and is not written
  std::ostringstream s;
  // trespetit marks a scale that was not set. With a curve, a function and a scale of 2, the scale
  // is written twice, once after each name.
  const bool avec_echelle = o.echelle != ConstMath::trespetit;
  if (o.attribut != "_") s << " ATTRIBUT_ " << o.attribut << " ";
  if (!o.nom_courbe.empty())
  {
    s << " COURBE_CHARGE: " << o.nom_courbe << " ";
    if (avec_echelle) s << " ECHELLE: " << Texte_reel(o.echelle) << " ";
  }
  if (!o.nom_f_charge.empty())
  {
    s << " Fonction_nD_CHARGE: " << o.nom_f_charge << " ";
    if (avec_echelle) s << " ECHELLE: " << Texte_reel(o.echelle) << " ";
  }
  // A bound is written when it differs from its unset mark or has a function name; the name wins
  // if both are present.
  if (o.t_min != -ConstMath::trespetit || !o.nom_fctnD_t_min.empty())
  {
    s << " TEMPS_MINI= ";
    if (o.nom_fctnD_t_min.empty())
      s << Texte_reel(o.t_min) << " ";
    else
      s << " fct_nD: " << o.nom_fctnD_t_min << " ";
  }
  if (o.t_max != ConstMath::tresgrand || !o.nom_fctnD_t_max.empty())
  {
    s << " TEMPS_MAXI= ";
    if (o.nom_fctnD_t_max.empty())
      s << Texte_reel(o.t_max) << " ";
    else
      s << " fct_nD: " << o.nom_fctnD_t_max << " ";
  }
  sort << s.str();
}
}  // namespace bloc_charge
