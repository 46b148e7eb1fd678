// Keeps the start page current when it is read on a later day than it was made: the coming days
// that have passed go, and the Today link points at today's page or the next day with items. The
// day pages' Today link opens this page at #today, which goes on to that page. Without the script
// the page reads as of the day it was made.
(function () {
  'use strict';
  var now = new Date();
  var today = now.getFullYear() * 10000 + (now.getMonth() + 1) * 100 + now.getDate();
  var days = document.querySelectorAll('[data-day]');
  for (var i = 0; i < days.length; i++) {
    if (Number(days[i].getAttribute('data-day')) < today) days[i].remove();
  }
  var none = document.getElementById('no-coming-events');
  if (none && !document.querySelector('[data-day]')) none.hidden = false;
  var link = document.getElementById('today-link');
  if (!link) return;
  var target = null;
  var every = (link.getAttribute('data-every-day') || '').split(' ');
  if (every.length === 2 && Number(every[0]) <= today && today <= Number(every[1])) target = String(today);
  var listed = (link.getAttribute('data-days') || '').split(' ');
  for (var j = 0; j < listed.length && !target; j++) {
    if (listed[j] && Number(listed[j]) >= today) target = listed[j];
  }
  if (!target) {
    link.parentNode.remove();
    return;
  }
  link.href = link.getAttribute('data-prefix') + target + '.htm';
  if (window.location.hash === '#today') window.location.replace(link.href);
})();
