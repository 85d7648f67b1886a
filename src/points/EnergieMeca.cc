/*
 * Writes and reads the three energies of a mechanical point as a keyword followed by three numbers
 * set apart by blanks. The writer goes through the public getters and the reader through the
 * setters, so neither is a friend of the class. Both must keep the order elastic, plastic,
 * viscous, since nothing in the text tells the values apart.
 */
#include "points/EnergieMeca.h"

#include <iomanip>
#include <istream>
#include <ostream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Verif.h"

std::ostream& operator<<(std::ostream& sort, const EnergieMeca& e)
{
  const int nb = ParaGlob::NbdigdoCA();
  sort << " EnerMeca_e_d_v ";
  sort << std::setprecision(nb) << e.EnergieElastique() << " ";
  sort << std::setprecision(nb) << e.DissipationPlastique() << " ";
  sort << std::setprecision(nb) << e.DissipationVisqueuse() << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, EnergieMeca& e)
{
  std::string mot;
  // Extraction skips white space, so the blank written before the keyword is not part of mot.
  ent >> mot;
  // The message names the record EnergieMeca_e_d_v, the keyword is EnerMeca_e_d_v.
  KV_VERIF(mot == "EnerMeca_e_d_v", "\n *** erreur en lecture d'une instance EnergieMeca_e_d_v"
                                        << "\n on attendait le mot cle: EnergieMeca_e_d_v et on a lu: " << mot
                                        << "\n istream & operator >> ( istream & ent, EnergieMeca & coo)");
  double elastique = 0., plastique = 0., visqueuse = 0.;
  ent >> elastique >> plastique >> visqueuse;
  // a damaged record leaves the stream failed and the record as it was
  if (!ent) return ent;
  e.ChangeEnergieElastique(elastique);
  e.ChangeDissipationPlastique(plastique);
  e.ChangeDissipationVisqueuse(visqueuse);
  return ent;
}
